// The problem log keeps what a person reads and what a developer needs for
// each problem once, and stays bounded however often a movie fails.
#include "viewer/player/ProblemLog.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

TEST(ProblemLog, KeepsEachProblemOnceWithItsWordsAndDetailsUpToItsBound) {
    player::ProblemLog log;
    const swf::ReadError damaged("tag length 9 runs past the end", 2, 40);
    log.Add(damaged);
    log.Add(damaged);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries().front().words, damaged.what());
    EXPECT_EQ(log.Entries().front().details, damaged.details());
    EXPECT_FALSE(log.Overflowed());

    for (size_t sprite = 0; sprite < player::ProblemLog::kMaxEntries; ++sprite)
        log.Add(swf::ReadProblem::SpritesTooDeep, "sprite " + std::to_string(sprite));
    EXPECT_EQ(log.Entries().size(), player::ProblemLog::kMaxEntries);
    EXPECT_TRUE(log.Overflowed());
    EXPECT_EQ(log.Entries().back().words, swf::PeopleWords(swf::ReadProblem::SpritesTooDeep));
}

} // namespace
} // namespace swftest
