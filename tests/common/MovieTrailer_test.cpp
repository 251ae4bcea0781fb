// The trailers that lead from the end of a program file back to its movie:
// their bytes, and finding the movie again in bytes and in files, whatever
// the trailer claims.
#include "common/MovieTrailer.h"
#include "common/ReadOnlyFile.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace common {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Joins the parts, in order, into one buffer.
Bytes Concatenated(std::initializer_list<Bytes> parts) {
    Bytes whole;
    for (const Bytes& part : parts)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

// Finds the movie in the bytes and in a file of the same bytes, which must
// agree.
AppendedMovie Find(TrailerLayout layout, const Bytes& file) {
    const AppendedMovie fromBytes = FindAppendedMovie(layout, file);
    testsupport::ScratchFolder scratch;
    const AppendedMovie fromFile =
        FindAppendedMovie(layout, ReadOnlyFile(scratch.Write("program", file)));
    EXPECT_EQ(fromBytes.status, fromFile.status);
    EXPECT_EQ(fromBytes.offset, fromFile.offset);
    EXPECT_EQ(fromBytes.length, fromFile.length);
    // Only the in-memory result is returned, since both results have just been checked to agree.
    return fromBytes;
}

TEST(MovieTrailer, BytesFollowTheLayouts) {
    // The card trailer is four marker bytes followed by the movie length, 1000 = 0x03E8, in
    // little-endian order; the screen-saver trailer holds 1004, the length plus its own 4 bytes.
    EXPECT_EQ(MakeTrailer(TrailerLayout::SelfRunningCard, 1000),
              (Bytes{0x56, 0x34, 0x12, 0xFA, 0xE8, 0x03, 0x00, 0x00}));
    EXPECT_EQ(MakeTrailer(TrailerLayout::ScreenSaver, 1000), (Bytes{0xEC, 0x03, 0x00, 0x00}));
}

// The card field holds at most 2^32 - 1. The screen-saver field adds 4, so its largest length is
// 2^32 - 5, and 2^32 - 4 would need 2^32 in the field; both refusals throw std::length_error.
TEST(MovieTrailer, LengthsBeyondTheFieldAreRefused) {
    const std::uint64_t fourGibibytes = std::uint64_t{1} << 32;
    EXPECT_EQ(MakeTrailer(TrailerLayout::SelfRunningCard, fourGibibytes - 1),
              (Bytes{0x56, 0x34, 0x12, 0xFA, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_THROW(MakeTrailer(TrailerLayout::SelfRunningCard, fourGibibytes), std::length_error);
    EXPECT_EQ(MakeTrailer(TrailerLayout::ScreenSaver, fourGibibytes - 5),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_THROW(MakeTrailer(TrailerLayout::ScreenSaver, fourGibibytes - 4), std::length_error);
}

TEST(MovieTrailer, FindsTheMovieAfterAnyProgram) {
    const Bytes movie = {'F', 'W', 'S', 5, 1, 2, 3};
    for (TrailerLayout layout : {TrailerLayout::SelfRunningCard, TrailerLayout::ScreenSaver}) {
        // With programs of 0, 1 and 3000 bytes, the movie's offset equals the program's size each
        // time.
        for (const Bytes& program : {Bytes{}, Bytes(1, 0x7F), Bytes(3000, 0xCC)}) {
            const AppendedMovie found =
                Find(layout, Concatenated({program, movie, MakeTrailer(layout, movie.size())}));
            EXPECT_EQ(found.status, TrailerStatus::Found);
            EXPECT_EQ(found.offset, program.size());
            EXPECT_EQ(found.length, movie.size());
        }
        // A trailer alone, with no program and no movie, is a valid file holding an empty movie.
        const AppendedMovie empty = Find(layout, MakeTrailer(layout, 0));
        EXPECT_EQ(empty.status, TrailerStatus::Found);
        EXPECT_EQ(empty.length, 0u);
    }
}

struct DamagedCase {
    const char* name;
    TrailerLayout layout;
    Bytes file;
    TrailerStatus expected;
};

void PrintTo(const DamagedCase& testCase, std::ostream* out) { *out << testCase.name; }

class DamagedTrailer : public ::testing::TestWithParam<DamagedCase> {};

// On every failure the offset is left at 0, never a position taken from the damaged trailer.
TEST_P(DamagedTrailer, IsReportedAndNeverFollowed) {
    const DamagedCase& testCase = GetParam();
    const AppendedMovie found = Find(testCase.layout, testCase.file);
    EXPECT_EQ(found.status, testCase.expected);
    EXPECT_EQ(found.offset, 0u);
}

const Bytes kProgram(100, 0x90);

// Card rows: 7 bytes are one short of the 8-byte trailer, one changed marker bit is no trailer,
// and a length of 101 or 0xFFFFFFFF exceeds the 100 bytes before the trailer. Screen-saver rows: a
// distance of 3 ends inside the 4-byte trailer itself, and a length of 101 is stored as 105, past
// the 104-byte file. Each test is named after its row.
INSTANTIATE_TEST_SUITE_P(
    Trailers, DamagedTrailer,
    ::testing::Values(
        DamagedCase{"CardEmptyFile", TrailerLayout::SelfRunningCard, {}, TrailerStatus::Missing},
        DamagedCase{"CardShorterThanTrailer",
                    TrailerLayout::SelfRunningCard,
                    {0x56, 0x34, 0x12, 0xFA, 0, 0, 0},
                    TrailerStatus::Missing},
        DamagedCase{"CardPlainProgram", TrailerLayout::SelfRunningCard, kProgram,
                    TrailerStatus::Missing},
        DamagedCase{"CardMarkerOneBitOff", TrailerLayout::SelfRunningCard,
                    Concatenated({kProgram, {0x57, 0x34, 0x12, 0xFA, 1, 0, 0, 0}}),
                    TrailerStatus::Missing},
        DamagedCase{"CardLengthOneTooMany", TrailerLayout::SelfRunningCard,
                    Concatenated({kProgram, MakeTrailer(TrailerLayout::SelfRunningCard, 101)}),
                    TrailerStatus::LengthBeyondFile},
        DamagedCase{"CardLargestLength", TrailerLayout::SelfRunningCard,
                    Concatenated({kProgram, {0x56, 0x34, 0x12, 0xFA, 0xFF, 0xFF, 0xFF, 0xFF}}),
                    TrailerStatus::LengthBeyondFile},
        DamagedCase{"ScreenSaverEmptyFile", TrailerLayout::ScreenSaver, {}, TrailerStatus::Missing},
        DamagedCase{"ScreenSaverDistanceInsideTrailer", TrailerLayout::ScreenSaver,
                    Concatenated({kProgram, {3, 0, 0, 0}}), TrailerStatus::Missing},
        DamagedCase{"ScreenSaverDistanceOneTooMany", TrailerLayout::ScreenSaver,
                    Concatenated({kProgram, MakeTrailer(TrailerLayout::ScreenSaver, 101)}),
                    TrailerStatus::LengthBeyondFile},
        DamagedCase{"ScreenSaverLargestDistance", TrailerLayout::ScreenSaver,
                    Concatenated({kProgram, {0xFF, 0xFF, 0xFF, 0xFF}}),
                    TrailerStatus::LengthBeyondFile}),
    [](const auto& info) { return std::string(info.param.name); });

// Offsets and lengths that a trailer might name, however large, stay inside
// the file or fail; none wraps around.
TEST(ReadOnlyFile, RefusesReadsBeyondItsEnd) {
    // Reads 4 bytes from a 10-byte file: offset 6 ends exactly at 10 and succeeds, and offset 7
    // would end at 11. For ~0, offset plus 4 wraps to 3 in 64 bits, below 10, and must still be
    // refused, as must 2^63.
    testsupport::ScratchFolder scratch;
    const ReadOnlyFile file(scratch.Write("program", Bytes(10, 1)));
    Bytes buffer(4);
    EXPECT_NO_THROW(file.ReadAt(6, buffer));
    EXPECT_THROW(file.ReadAt(7, buffer), std::runtime_error);
    EXPECT_THROW(file.ReadAt(std::uint64_t{1} << 63, buffer), std::runtime_error);
    EXPECT_THROW(file.ReadAt(~std::uint64_t{0}, buffer), std::runtime_error);
}

} // namespace
} // namespace common
