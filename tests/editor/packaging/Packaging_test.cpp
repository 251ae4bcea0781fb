// Packing movies into copies of the Player and of the screen-saver stub, and
// taking them out again: the files' bytes, the dialogs' results, and what
// happens to the target when something goes wrong.
#include "editor/packaging/ScreenSaverFile.h"
#include "editor/packaging/SelfRunningCard.h"

#include "editor/document/FileReplacement.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

namespace joyvane {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Bytes that differ from one position to the next and from one file to the
// next, so a byte out of place shows.
Bytes Pattern(std::size_t size, std::uint8_t seed) {
    // Values wrap modulo 256, so the pattern repeats every 256 bytes, and the seed shifts it for
    // each file.
    Bytes bytes(size);
    for (std::size_t index = 0; index < size; ++index)
        bytes[index] = static_cast<std::uint8_t>(index * 7 + seed);
    return bytes;
}

// Reads the file in binary mode up to its end.
Bytes ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Joins the parts in their given order, such as program, movie and trailer.
Bytes Concatenated(std::initializer_list<Bytes> parts) {
    Bytes whole;
    for (const Bytes& part : parts)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

// A stand-in Player and stub of the sizes the figures are given for, and a
// 1000-byte movie, in a folder of their own.
class Packaging : public ::testing::Test {
protected:
    // Declared first because members are initialised in declaration order, and the paths below
    // write into this folder, each using the bytes declared above it.
    testsupport::ScratchFolder m_scratch;
    const Bytes m_playerBytes = Pattern(500000, 1);
    const Bytes m_stubBytes = Pattern(300000, 2);
    const Bytes m_movieBytes = Pattern(1000, 3);
    // Write stores the bytes in the scratch folder and returns the file's full path.
    const fs::path m_player = m_scratch.Write("Player", m_playerBytes);
    const fs::path m_stub = m_scratch.Write("Velmora", m_stubBytes);
    const fs::path m_movie = m_scratch.Write("birthday.swf", m_movieBytes);

    // The target holds nothing but what it held, and no staged file is left.
    void ExpectUntouched(const fs::path& target, const Bytes& before) {
        EXPECT_EQ(ReadWhole(target), before);
        // The staged copy would sit at TemporaryPathBeside(target); finding it there means a
        // replacement was left half done.
        EXPECT_FALSE(fs::exists(FileReplacement::TemporaryPathBeside(target)));
    }
    void ExpectAbsent(const fs::path& target) {
        EXPECT_FALSE(fs::exists(target));
        EXPECT_FALSE(fs::exists(FileReplacement::TemporaryPathBeside(target)));
    }
};

// True when the current user may execute the file, as the POSIX access call reports.
bool Executable(const fs::path& file) { return ::access(file.c_str(), X_OK) == 0; }

TEST_F(Packaging, ProgramFilesCarryTheMovieAndTheirTrailer) {
    // The card's eight-byte trailer ends in the movie's length, 1000, as a little-endian number,
    // giving 500000 + 1000 + 8 = 501008 bytes. The screen saver's four-byte trailer holds 1004,
    // which is the movie and the trailer together, giving 300000 + 1000 + 4 = 301004.
    const struct {
        const char* name;
        ConversionResult result;
        Bytes program;
        std::size_t size;
        Bytes trailer;
    } cases[] = {
        {"card",
         PackSelfRunningCard(m_movie, m_scratch / "card.exe", m_player),
         m_playerBytes,
         501008,
         {0x56, 0x34, 0x12, 0xFA, 0xE8, 0x03, 0x00, 0x00}},
        {"screen saver",
         BuildScreenSaverFile(m_movie, m_scratch / "card.scr", m_stub),
         m_stubBytes,
         301004,
         {0xEC, 0x03, 0x00, 0x00}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // On failure the reason is printed beside the status.
        ASSERT_EQ(test.result.status, ConversionStatus::Converted) << test.result.reason;
        EXPECT_EQ(UserMessage(test.result.status), "File has been converted successfully!");
        const Bytes written = ReadWhole(test.result.target);
        EXPECT_EQ(written.size(), test.size);
        EXPECT_EQ(written, Concatenated({test.program, m_movieBytes, test.trailer}));
        // A packed file must come out executable.
        EXPECT_TRUE(Executable(test.result.target));
    }
}

TEST_F(Packaging, UnpackingGivesTheMovieBackByteForByte) {
    ASSERT_EQ(PackSelfRunningCard(m_movie, m_scratch / "card.exe", m_player).status,
              ConversionStatus::Converted);
    const ConversionResult unpacked =
        UnpackSelfRunningCard(m_scratch / "card.exe", m_scratch / "back.swf");
    ASSERT_EQ(unpacked.status, ConversionStatus::Converted) << unpacked.reason;
    EXPECT_EQ(ReadWhole(m_scratch / "back.swf"), m_movieBytes);
}

TEST_F(Packaging, EmptyTargetsGoBesideTheSource) {
    // With no target, the packed file takes the movie's stem and goes in the movie's folder.
    EXPECT_EQ(PackSelfRunningCard(m_movie, {}, m_player).target, m_scratch / "birthday.exe");
    EXPECT_EQ(BuildScreenSaverFile(m_movie, {}, m_stub).target, m_scratch / "birthday.scr");
    // After renaming, the unpacked movie is named after the card file, not after the movie that
    // was packed.
    fs::rename(m_scratch / "birthday.exe", m_scratch / "sent.exe");
    const ConversionResult unpacked = UnpackSelfRunningCard(m_scratch / "sent.exe", {});
    EXPECT_EQ(unpacked.target, m_scratch / "sent.swf");
    EXPECT_EQ(ReadWhole(m_scratch / "sent.swf"), m_movieBytes);
}

// Packing replaces the target; it does not append a second movie to it, even
// to one that was not executable.
TEST_F(Packaging, PackingAgainReplacesTheTarget) {
    const fs::path target = m_scratch / "card.exe";
    ASSERT_EQ(PackSelfRunningCard(m_movie, target, m_player).status, ConversionStatus::Converted);
    // Removing execute permission lets the test show that packing again writes a fresh executable
    // file.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    const Bytes otherMovie = Pattern(2000, 9);
    const fs::path other = m_scratch.Write("other.swf", otherMovie);
    ASSERT_EQ(PackSelfRunningCard(other, target, m_player).status, ConversionStatus::Converted);
    // 500000 + 2000 + 8: one program, only the new movie, and one trailer.
    EXPECT_EQ(fs::file_size(target), m_playerBytes.size() + otherMovie.size() + 8);
    EXPECT_TRUE(Executable(target));
    ASSERT_EQ(UnpackSelfRunningCard(target, m_scratch / "back.swf").status,
              ConversionStatus::Converted);
    EXPECT_EQ(ReadWhole(m_scratch / "back.swf"), otherMovie);
}

TEST_F(Packaging, AProgramWithoutTrailerIsAnUnknownExecutable) {
    // The Player alone has no trailer, and the three-byte file is shorter than any trailer; both
    // are reported as unknown, with the file named and no target made.
    for (const fs::path& program : {m_player, m_scratch.Write("tiny", {1, 2, 3})}) {
        const ConversionResult result = UnpackSelfRunningCard(program, m_scratch / "movie.swf");
        EXPECT_EQ(result.status, ConversionStatus::UnknownExecutable);
        EXPECT_EQ(UserMessage(result.status), "Unknown type of executable flash file!");
        EXPECT_NE(result.reason.find(program.string()), std::string::npos);
        ExpectAbsent(m_scratch / "movie.swf");
    }
}

// The copy of the program fails: the old target stays as it was, rather than
// receiving a second movie at its end.
TEST_F(Packaging, AMissingProgramLeavesTheTargetAsItWas) {
    const Bytes before = Pattern(4000, 5);
    const fs::path card = m_scratch.Write("card.exe", before);
    const fs::path saver = m_scratch.Write("card.scr", before);
    // Neither program file exists, so copying it fails before the target is touched.
    const ConversionResult packed = PackSelfRunningCard(m_movie, card, m_scratch / "no-Player");
    const ConversionResult built = BuildScreenSaverFile(m_movie, saver, m_scratch / "no-Velmora");
    for (const ConversionResult& result : {packed, built}) {
        EXPECT_EQ(result.status, ConversionStatus::ProgramCopyFailed);
        EXPECT_EQ(UserMessage(result.status), "Something error!");
        EXPECT_NE(result.reason.find("no-"), std::string::npos) << result.reason;
    }
    ExpectUntouched(card, before);
    ExpectUntouched(saver, before);
    // When there was no earlier file, a failed copy leaves no target and no staged file.
    EXPECT_EQ(PackSelfRunningCard(m_movie, m_scratch / "new.exe", m_scratch / "no-Player").status,
              ConversionStatus::ProgramCopyFailed);
    ExpectAbsent(m_scratch / "new.exe");
}

TEST_F(Packaging, ACardWhoseTrailerNamesTooManyBytesLeavesNoTarget) {
    const Bytes trailer = {0x56, 0x34, 0x12, 0xFA, 0x01, 0x00, 0x01, 0x00}; // 65537 bytes
    // Only 65536 bytes come before the trailer, one fewer than it claims.
    const fs::path card =
        m_scratch.Write("damaged.exe", Concatenated({Pattern(65536, 4), trailer}));
    try {
        UnpackSelfRunningCard(card, m_scratch / "movie.swf");
        ADD_FAILURE() << "a damaged card was unpacked";
    } catch (const std::runtime_error& error) {
        // The error message must name the claimed length.
        EXPECT_NE(std::string(error.what()).find("65537"), std::string::npos) << error.what();
    }
    ExpectAbsent(m_scratch / "movie.swf");
}

// A sparse file stands for the movie: its size is real, its bytes cost no
// disk, and nothing may read them before the size is refused.
TEST_F(Packaging, MoviesTooLongForTheTrailerAreRefusedBeforeWriting) {
    const fs::path huge = m_scratch / "huge.swf";
    // The card's trailer records the movie's length, so 2^32 bytes overflow its 32 bits; the
    // screen saver's records the length plus 4, so 2^32 − 4 already overflows.
    for (const auto& [size, pack] : {std::pair{std::uint64_t{1} << 32, true},
                                     std::pair{(std::uint64_t{1} << 32) - 4, false}}) {
        { std::ofstream(huge, std::ios::binary); }
        // resize_file sets the size without writing the bytes.
        fs::resize_file(huge, size);
        const fs::path target = m_scratch / "huge.out";
        EXPECT_THROW(pack ? PackSelfRunningCard(huge, target, m_player)
                          : BuildScreenSaverFile(huge, target, m_stub),
                     std::runtime_error);
        ExpectAbsent(target);
    }
}

TEST_F(Packaging, TargetsThatAreSourcesOrFoldersAreRefused) {
    fs::create_directory(m_scratch / "folder.exe");
    fs::create_symlink(m_movie, m_scratch / "link.exe");
    // Each of these targets is a source, a folder, or a link to the movie, so packing onto it is
    // refused.
    for (const fs::path& target :
         {m_movie, m_player, m_scratch / "folder.exe", m_scratch / "link.exe"})
        EXPECT_THROW(PackSelfRunningCard(m_movie, target, m_player), std::runtime_error) << target;
    // The stub cannot be its own target, and a card cannot be unpacked onto itself.
    EXPECT_THROW(BuildScreenSaverFile(m_movie, m_stub, m_stub), std::runtime_error);
    ASSERT_EQ(PackSelfRunningCard(m_movie, m_scratch / "card.exe", m_player).status,
              ConversionStatus::Converted);
    EXPECT_THROW(UnpackSelfRunningCard(m_scratch / "card.exe", m_scratch / "card.exe"),
                 std::runtime_error);
    // After every refusal the sources keep their bytes and the card keeps its 501008 bytes.
    EXPECT_EQ(ReadWhole(m_movie), m_movieBytes);
    EXPECT_EQ(ReadWhole(m_player), m_playerBytes);
    EXPECT_EQ(fs::file_size(m_scratch / "card.exe"), 501008u);
}

TEST_F(Packaging, AMissingMovieIsReportedByName) {
    try {
        PackSelfRunningCard(m_scratch / "missing.swf", m_scratch / "card.exe", m_player);
        ADD_FAILURE() << "a missing movie was packed";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing.swf"), std::string::npos);
    }
    // The failed pack leaves neither a target nor a staged file.
    ExpectAbsent(m_scratch / "card.exe");
}

} // namespace
} // namespace joyvane
