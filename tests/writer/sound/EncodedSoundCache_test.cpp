/*
 * Checks that EncodedSoundCache::Encode returns the same result for an unchanged wave file and a
 * different one once the file has been rewritten. It also checks that a missing path yields an
 * empty result and fills in the problem text.
 */
#include <gtest/gtest.h>

#include "writer/WriterTest_support.h"
#include "writer/sound/EncodedSoundCache.h"
#include "writer/sound/WavBuilder.h"

namespace quillot {
namespace {

TEST(EncodedSoundCache, EncodesAFileAgainOnlyWhenItChanged) {
    test::ScratchFolder folder;
    const auto path = folder / "tune.wav";
    test::WavBuilder().Samples16({0, 300, -300, 600}).WriteTo(path);
    std::string problem;

    const auto first = EncodedSoundCache::Encode(path, problem);
    ASSERT_TRUE(first);
    // Encoding the unchanged file a second time must give back the very same result as the first
    // call.
    EXPECT_EQ(EncodedSoundCache::Encode(path, problem), first);

    // Rewriting the same path with six samples instead of four changes both its content and its
    // size.
    test::WavBuilder().Samples16({0, 300, -300, 600, 900, 1200}).WriteTo(path);
    const auto changed = EncodedSoundCache::Encode(path, problem);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->sampleCount, 6u);

    // A missing file gives an empty result rather than a stale one, and the reason is written into
    // problem.
    EXPECT_FALSE(EncodedSoundCache::Encode(folder / "missing.wav", problem));
    EXPECT_EQ(problem, "it is missing or not a regular file");
}

} // namespace
} // namespace quillot
