// The stage size read from a movie's frame rectangle, from bytes and from a
// file alike.
#include "common/StageProbe.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace common {
namespace {

// A movie's first bytes: the 8-byte header, the frame rectangle with fields
// of `fieldBits` bits (most significant bit first), then zeros up to `size`.
std::vector<std::uint8_t> MovieStart(unsigned fieldBits, std::vector<std::uint32_t> edgesTwips,
                                     std::size_t size = 40) {
    std::vector<std::uint8_t> bytes = {'F', 'W', 'S', 5, 0, 0, 0, 0};
    std::vector<bool> bits;
    for (int bit = 4; bit >= 0; --bit)
        bits.push_back((fieldBits >> bit) & 1);
    for (std::uint32_t edge : edgesTwips)
        for (int bit = static_cast<int>(fieldBits) - 1; bit >= 0; --bit)
            bits.push_back((edge >> bit) & 1);
    bytes.resize(8 + (bits.size() + 7) / 8);
    for (std::size_t index = 0; index < bits.size(); ++index)
        bytes[8 + index / 8] |= bits[index] << (7 - index % 8);
    bytes.resize(std::max(bytes.size(), size));
    return bytes;
}

struct ProbeCase {
    const char* name;
    unsigned fieldBits;
    std::vector<std::uint32_t> edgesTwips; // Xmin, Xmax, Ymin, Ymax
    StageSize expected;
};

void PrintTo(const ProbeCase& testCase, std::ostream* out) { *out << testCase.name; }

class StageProbeCase : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(StageProbeCase, ReadsTheRightAndBottomEdgesInWholePixels) {
    const ProbeCase& testCase = GetParam();
    const std::vector<std::uint8_t> movie = MovieStart(testCase.fieldBits, testCase.edgesTwips);
    EXPECT_EQ(ProbeStage(movie), testCase.expected);
    testsupport::ScratchFolder scratch;
    EXPECT_EQ(ProbeStage(scratch.Write("movie.swf", movie)), testCase.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, StageProbeCase,
    ::testing::Values(
        ProbeCase{"WriterStage", 17, {0, 7800, 0, 6400}, {390, 320}},
        ProbeCase{"RemainderDropped", 17, {0, 7819, 0, 6419}, {390, 320}},
        ProbeCase{"LeftAndTopEdgesIgnored", 20, {500, 8000, 300, 4000}, {400, 200}},
        ProbeCase{"WidestFields", 31, {0, 0x7FFFFFFF, 0, 0x7FFFFFFE}, {107374182, 107374182}},
        ProbeCase{"EmptyRectangle", 0, {}, {0, 0}},
        ProbeCase{"UnderOnePixel", 5, {0, 19, 0, 19}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The rectangle may take up to 17 bytes after the header, and the probe reads
// all of them whatever its field width says.
TEST(StageProbe, MoviesShorterThanTwentyFiveBytesAreRefused) {
    testsupport::ScratchFolder scratch;
    for (std::size_t size : {0, 8, 24}) {
        const std::vector<std::uint8_t> movie(size, 0);
        EXPECT_THROW(ProbeStage(movie), std::runtime_error) << size;
        const auto file = scratch.Write("short.swf", movie);
        try {
            ProbeStage(file);
            ADD_FAILURE() << size << " bytes were probed";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("25 are needed"), std::string::npos);
        }
    }
    const std::vector<std::uint8_t> shortest = MovieStart(17, {0, 7800, 0, 6400}, 25);
    ASSERT_EQ(shortest.size(), 25u);
    EXPECT_EQ(ProbeStage(scratch.Write("shortest.swf", shortest)), (StageSize{390, 320}));
}

TEST(StageProbe, MissingFilesAndFoldersAreRefusedByName) {
    testsupport::ScratchFolder scratch;
    EXPECT_THROW(ProbeStage(scratch / "missing.swf"), std::runtime_error);
    EXPECT_THROW(ProbeStage(scratch.Path()), std::runtime_error);
}

} // namespace
} // namespace common
