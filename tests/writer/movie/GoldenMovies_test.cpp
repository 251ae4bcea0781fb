// The bytes of the writer benchmark's movies, pinned: work on the writer's
// speed must leave every byte as it is, at 600 frames (a depth per placement)
// and at 1 000 frames (shared depths).
#include <gtest/gtest.h>

#include "bench/MovingRectangles.h"
#include "support/Fnv1a.h"
#include "writer/WriterTest_support.h"

namespace quillot {
namespace {

struct Golden {
    int frames;
    std::size_t size;
    std::uint64_t hash;
};

void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.frames << " frames"; }

class MovingRectanglesMovie : public ::testing::TestWithParam<Golden> {};

TEST_P(MovingRectanglesMovie, KeepsItsBytes) {
    swfMovie movie;
    std::vector<swfObject> rectangles = benchmovies::MakeRectangles();
    benchmovies::BuildMovingRectangles(movie, rectangles, GetParam().frames);
    const std::vector<std::uint8_t> bytes = test::WriteMovieBytes(movie);
    const std::uint64_t hash = testsupport::Fnv1a(std::span<const std::uint8_t>(bytes));
    EXPECT_EQ(bytes.size(), GetParam().size);
    EXPECT_EQ(hash, GetParam().hash) << std::hex << "0x" << hash;
}

INSTANTIATE_TEST_SUITE_P(Frames, MovingRectanglesMovie,
                         ::testing::Values(Golden{600, 1634137, 0x5baaffa94d3c5eba},
                                           Golden{1000, 2745437, 0xd8d1616f368aca90}),
                         [](const auto& info) { return std::to_string(info.param.frames); });

} // namespace
} // namespace quillot
