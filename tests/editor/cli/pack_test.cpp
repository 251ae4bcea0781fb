// joyvane-cli pack, unpack and probe, run as a user runs them: a copy of the
// program in a folder with a stand-in Player and screen-saver stub beside it,
// since packing copies the programs found beside the running one.
#include "CliRunner.h"
#include "viewer/HandMovies.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <unistd.h>

namespace clitest {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, since the iterator over an unopened stream
// starts at its end.
Bytes ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A minimal card; once compiled, probe must report its Width and Height as "390 x 320".
const std::string kCard = "<?xml version=\"1.0\"?>\n<Movie><BgColor>16777215</BgColor>"
                          "<Width>390</Width><Height>320</Height><Rate>15</Rate>"
                          "<Loop>True</Loop></Movie>\n";

// A packed program needs the system's Qt libraries, and says so once packed.
const std::string kRuntimeNotice =
    "The card needs the Qt 6 runtime libraries on the computer that opens it.\n";

// `installed/` holds joyvane-cli with a 500 000-byte Player and a 300 000-byte
// stub beside it, `bare/` joyvane-cli alone; the movie is a compiled card.
class CliPack : public ::testing::Test {
protected:
    // Both folders get their own copy of the CLI, but only installed/ gets Player and Velmora, so
    // packing from bare/ cannot find them. Compile writes birthday.swf beside birthday.jvd, the
    // path m_movie names, and m_movieBytes keeps its bytes for the size and round-trip checks.
    void SetUp() override {
        for (const char* folder : {"installed", "bare"}) {
            fs::create_directory(m_scratch / folder);
            fs::copy_file(fs::path(JOYVANE_BIN_DIR) / "joyvane-cli",
                          m_scratch / folder / "joyvane-cli");
        }
        m_scratch.Write("installed/Player", Bytes(500000, 0xAA));
        m_scratch.Write("installed/Velmora", Bytes(300000, 0xBB));
        const fs::path card = m_scratch.Write("birthday.jvd", Bytes(kCard.begin(), kCard.end()));
        ASSERT_EQ(RunCli({"compile", card.string()}).exitStatus, 0);
        m_movieBytes = ReadWhole(m_movie);
    }

    // Runs the copy in installed/, so pack finds Player and Velmora beside it.
    CliResult Installed(const std::vector<std::string>& arguments) {
        return RunProgram(m_scratch / "installed" / "joyvane-cli", arguments);
    }

    ScratchFolder m_scratch;
    // Declared after m_scratch, so m_scratch is already built when this initializer forms the
    // path.
    const fs::path m_movie = m_scratch / "birthday.swf";
    Bytes m_movieBytes;
};

TEST_F(CliPack, PacksProbesAndUnpacksACompiledCard) {
    const CliResult probe = Installed({"probe", m_movie.string()});
    EXPECT_EQ(probe.exitStatus, 0);
    EXPECT_EQ(probe.out, "390 x 320\n");

    // With no -o, pack names its output after the movie, swapping .swf for .exe.
    const fs::path card = m_scratch / "birthday.exe";
    const CliResult pack = Installed({"pack", m_movie.string()});
    ASSERT_EQ(pack.exitStatus, 0) << pack.error;
    EXPECT_EQ(pack.out,
              card.string() + ": File has been converted successfully!\n" + kRuntimeNotice);
    // The packed card is the 500 000-byte Player, then the movie, then 8 more bytes: for a movie
    // of M bytes, 500 008 + M.
    EXPECT_EQ(fs::file_size(card), 500000 + m_movieBytes.size() + 8);
    // The packed card must be executable by the user running the test.
    EXPECT_EQ(::access(card.c_str(), X_OK), 0);

    const fs::path saver = m_scratch / "chosen.scr";
    const CliResult screenSaver =
        Installed({"pack", "--screen-saver", m_movie.string(), "-o", saver.string()});
    ASSERT_EQ(screenSaver.exitStatus, 0) << screenSaver.error;
    EXPECT_EQ(screenSaver.out,
              saver.string() + ": File has been converted successfully!\n" + kRuntimeNotice);
    // The screen saver is the 300 000-byte Velmora stub, the movie and 4 more bytes, so it is 200
    // 004 bytes smaller than the card.
    EXPECT_EQ(fs::file_size(saver), 300000 + m_movieBytes.size() + 4);
    // -o decides the name; nothing may be written under the default one.
    EXPECT_FALSE(fs::exists(m_scratch / "birthday.scr"));

    const fs::path back = m_scratch / "back.swf";
    const CliResult unpack = Installed({"unpack", card.string(), "-o", back.string()});
    ASSERT_EQ(unpack.exitStatus, 0) << unpack.error;
    EXPECT_EQ(unpack.out, back.string() + ": File has been converted successfully!\n");
    // Unpacking must give back the compiled movie byte for byte.
    EXPECT_EQ(ReadWhole(back), m_movieBytes);
    EXPECT_EQ(Installed({"probe", back.string()}).out, "390 x 320\n");
}

TEST_F(CliPack, FailuresPrintTheirTextOnOneLineAndExitNonZero) {
    const fs::path plain = m_scratch.Write("plain.exe", Bytes(100, 0x90));
    // Eight bytes after the padding, the same count pack appends to a card, so unpack reports
    // damage instead of the unknown type it reports for plain.exe.
    Bytes damaged(100, 0x90);
    damaged.insert(damaged.end(), {0x56, 0x34, 0x12, 0xFA, 0xFF, 0x00, 0x00, 0x00});
    const fs::path damagedCard = m_scratch.Write("damaged.exe", damaged);
    const fs::path target = m_scratch / "target.out";
    const fs::path bare = m_scratch / "bare" / "joyvane-cli";
    const fs::path installed = m_scratch / "installed" / "joyvane-cli";
    // Exit status 1 marks a failed operation and 2 a command line that does not parse; error is
    // text the single stderr line must contain.
    const struct {
        fs::path program;
        std::vector<std::string> arguments;
        int exitStatus;
        std::string error;
    } cases[] = {
        {bare,
         {"pack", m_movie.string(), "-o", target.string()},
         1,
         "joyvane-cli pack: Something error! Cannot open file \"" +
             (m_scratch / "bare" / "Player").string()},
        {bare,
         {"pack", "--screen-saver", m_movie.string(), "-o", target.string()},
         1,
         "joyvane-cli pack: Something error! Cannot open file \"" +
             (m_scratch / "bare" / "Velmora").string()},
        {installed,
         {"unpack", plain.string(), "-o", target.string()},
         1,
         "joyvane-cli unpack: Unknown type of executable flash file!"},
        {installed, {"unpack", damagedCard.string(), "-o", target.string()}, 1, "is damaged"},
        {installed,
         {"pack", (m_scratch / "missing.swf").string(), "-o", target.string()},
         1,
         "Cannot open file"},
        {installed, {"pack"}, 2, "joyvane-cli pack: expected one file"},
        {installed, {"pack", m_movie.string(), target.string()}, 2, "expected one file"},
        {installed, {"pack", m_movie.string(), "-o"}, 2, "expected one file"},
        {installed, {"unpack", plain.string(), "--screen-saver"}, 2, "expected one file"},
        {installed, {"probe"}, 2, "expected one movie file"},
    };
    // Every case must leave stdout empty, write exactly one stderr line and never create target,
    // even when -o names it.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.arguments[0] + " " + test.error);
        const CliResult result = RunProgram(test.program, test.arguments);
        EXPECT_EQ(result.exitStatus, test.exitStatus);
        EXPECT_TRUE(result.out.empty()) << result.out;
        // A failure here returns from the test, skipping the cases still to come.
        ASSERT_EQ(result.errorLines().size(), 1u) << result.error;
        EXPECT_NE(result.error.find(test.error), std::string::npos) << result.error;
        EXPECT_FALSE(fs::exists(target));
    }
}

// probe takes a movie in any of its forms and refuses every other file with a
// message naming it, never printing a size read from bytes that are no stage.
TEST_F(CliPack, ProbeReadsMoviesInEachFormAndRefusesOtherFiles) {
    // Packing first gives the self-running card probed below.
    const fs::path card = m_scratch / "birthday.exe";
    ASSERT_EQ(Installed({"pack", m_movie.string()}).exitStatus, 0);
    const std::string text = "Happy birthday!\n";
    // The cut cases come from the compiled movie: 2 bytes short of its end, or only its first 20
    // bytes, where the message says 25 are needed.
    const struct {
        const char* name;
        fs::path file;
        std::string out;
        int exitStatus;
        std::string error;
    } cases[] = {
        {"plain movie", m_movie, "390 x 320\n", 0, ""},
        {"compressed movie", m_scratch.Write("compressed.swf", swftest::Compress(m_movieBytes)),
         "390 x 320\n", 0, ""},
        {"self-running card", card, "390 x 320\n", 0, ""},
        {"text file", m_scratch.Write("note.txt", Bytes(text.begin(), text.end())), "", 1,
         "It is not a movie"},
        {"empty file", m_scratch.Write("empty.swf", Bytes()), "", 1, "The file is empty"},
        {"missing file", m_scratch / "missing.swf", "", 1, "Cannot open file"},
        {"movie that lost its end",
         m_scratch.Write("cut.swf", Bytes(m_movieBytes.begin(), m_movieBytes.end() - 2)), "", 1,
         "The movie is cut short"},
        {"header cut short",
         m_scratch.Write("header.swf", Bytes(m_movieBytes.begin(), m_movieBytes.begin() + 20)), "",
         1, "25 are needed"},
    };
    // Each refusal exits 1 with nothing on stdout and one stderr line naming the file and the
    // reason; rows with an empty error check only exit status and stdout.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const CliResult result = Installed({"probe", test.file.string()});
        EXPECT_EQ(result.exitStatus, test.exitStatus);
        EXPECT_EQ(result.out, test.out);
        if (test.error.empty())
            continue;
        ASSERT_EQ(result.errorLines().size(), 1u) << result.error;
        EXPECT_NE(result.error.find(test.file.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(test.error), std::string::npos) << result.error;
    }
}

// --help must show the usage line of each packaging command word for word.
TEST(CliProgram, HelpListsThePackagingCommands) {
    const CliResult result = RunCli({"--help"});
    for (const char* call : {"pack MOVIE.swf [--screen-saver] [-o OUT]",
                             "unpack CARD.exe [-o MOVIE.swf]", "probe MOVIE.swf"})
        EXPECT_NE(result.out.find(call), std::string::npos) << call;
}

} // namespace
} // namespace clitest
