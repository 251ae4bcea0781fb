// joyvane-cli compile: a saved card into a movie, without touching an open
// editor's working files.
#include "CliRunner.h"

#include "viewer/swf/Movie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace clitest {
namespace {

// Copies the text's characters into the bytes that ScratchFolder::Write takes.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Wraps the given stage elements in a Movie root that ends with Loop set to True.
std::string Card(const std::string& stage) {
    return "<?xml version=\"1.0\"?>\n<Movie>" + stage + "<Loop>True</Loop></Movie>\n";
}

// A stage of 390 x 320 at rate 15.
const std::string GoodStage =
    "<BgColor>16777215</BgColor><Width>390</Width><Height>320</Height><Rate>15</Rate>";

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(CliCompile, WritesTheMovieBesideTheCardOrWhereAsked) {
    ScratchFolder scratch;
    const auto card = scratch.Write("blank.jvd", Bytes(Card(GoodStage)));
    CliResult beside = RunCli({"compile", card.string()});
    ASSERT_EQ(beside.exitStatus, 0) << beside.error;
    const auto movieFile = scratch.Path() / "blank.swf";
    // Without -o the movie goes beside the card under its name with .swf, and one line reports its
    // path, frames and size.
    EXPECT_EQ(beside.out, "wrote " + movieFile.string() + " (1 frames, 31 bytes)\n");
    const swf::Movie movie = swf::ReadMovieFile(movieFile);
    // The frame rectangle is in twips, twenty to a pixel: 390 x 20 = 7800 and 320 x 20 = 6400.
    EXPECT_EQ(movie.header.frameRect.xmax, 7800);
    EXPECT_EQ(movie.header.frameRect.ymax, 6400);
    // The frame rate is 8.8 fixed point, so 15 frames a second is 15 shifted left by 8.
    EXPECT_EQ(movie.header.frameRate, 15 << 8);

    const auto chosen = scratch.Path() / "chosen.swf";
    CliResult asked = RunCli({"compile", card.string(), "-o", chosen.string()});
    ASSERT_EQ(asked.exitStatus, 0) << asked.error;
    EXPECT_TRUE(std::filesystem::is_regular_file(chosen));
}

// Each broken card must exit 1 with exactly one error line holding the XML path of the fault, and
// leave no movie behind.
TEST(CliCompile, BrokenCardsFailWithOneLineNamingTheFault) {
    const struct {
        const char* name;
        std::string card;
        std::string fault;
    } cases[] = {
        {"not XML", "Happy Birthday", "is not a card"},
        {"no width", Card("<BgColor>0</BgColor><Height>3</Height><Rate>1</Rate>"), "Movie/Width"},
        {"no colour",
         Card("<BgColor>pink</BgColor><Width>3</Width><Height>3</Height><Rate>1</Rate>"),
         "Movie/BgColor"},
        {"bad font size",
         Card(GoodStage + "<Obj><ObjName>T</ObjName><StartTime>0</StartTime><EndTime>1</EndTime>"
                          "<Layer>2</Layer><ObjTypeName>Text</ObjTypeName><ObjType><ObjText>"
                          "<FontSize>big</FontSize></ObjText></ObjType></Obj>"),
         "Movie/Obj/ObjType/ObjText/"},
    };
    for (const auto& c : cases) {
        ScratchFolder scratch;
        const auto card = scratch.Write("card.jvd", Bytes(c.card));
        CliResult result = RunCli({"compile", card.string()});
        EXPECT_EQ(result.exitStatus, 1) << c.name;
        ASSERT_EQ(result.errorLines().size(), 1u) << c.name << result.error;
        EXPECT_NE(result.error.find(c.fault), std::string::npos) << c.name << result.error;
        EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "card.swf")) << c.name;
    }
}

// Each target would be destroyed or turned into a regular file by the rename
// that puts a movie in place; all are refused before anything is written.
// Devices are reached through a link, so that a fault here replaces the link
// rather than the system's device.
TEST(CliCompile, RefusesTargetsThatAreNoPlaceForAMovie) {
    // A Pic object named photo, so the card refers to photo.jpg beside it, which two of the cases
    // aim the movie at.
    const std::string picturedCard =
        Card(GoodStage + "<Obj><ObjName>photo</ObjName><StartTime>0</StartTime><EndTime>1</EndTime>"
                         "<Layer>1</Layer><ObjTypeName>Pic</ObjTypeName></Obj>");
    const struct {
        const char* name;
        std::function<std::filesystem::path(const ScratchFolder&)> makeTarget;
    } cases[] = {
        {"folder", [](const ScratchFolder& s) { return s.Path(); }},
        {"fifo",
         [](const ScratchFolder& s) {
             ::mkfifo((s / "pipe").c_str(), 0600);
             return s / "pipe";
         }},
        {"link to a device",
         [](const ScratchFolder& s) {
             std::filesystem::create_symlink("/dev/null", s / "null.swf");
             return s / "null.swf";
         }},
        {"link to a folder",
         [](const ScratchFolder& s) {
             std::filesystem::create_directory(s / "folder");
             std::filesystem::create_directory_symlink(s / "folder", s / "folder.swf");
             return s / "folder.swf";
         }},
        {"the card", [](const ScratchFolder& s) { return s / "card.jvd"; }},
        {"the card by another path", [](const ScratchFolder& s) { return s / "." / "card.jvd"; }},
        {"a hard link to the card",
         [](const ScratchFolder& s) {
             // A hard link is the card's own file under a second name.
             std::filesystem::create_hard_link(s / "card.jvd", s / "same.swf");
             return s / "same.swf";
         }},
        {"the card's picture", [](const ScratchFolder& s) { return s / "photo.jpg"; }},
        {"a link to the card's picture",
         [](const ScratchFolder& s) {
             std::filesystem::create_symlink(s / "photo.jpg", s / "alias.swf");
             return s / "alias.swf";
         }},
    };
    for (const auto& c : cases) {
        ScratchFolder scratch;
        // Each case gets a fresh folder with the card and its picture before its target is made.
        const auto card = scratch.Write("card.jvd", Bytes(picturedCard));
        scratch.Write("photo.jpg", Bytes("picture"));
        const std::filesystem::path target = c.makeTarget(scratch);
        // symlink_status does not follow links, so a link replaced or turned into a regular file
        // shows as a changed type.
        const auto typeBefore = std::filesystem::symlink_status(target).type();
        CliResult result = RunCli({"compile", card.string(), "-o", target.string()});
        EXPECT_EQ(result.exitStatus, 1) << c.name;
        EXPECT_NE(result.error.find("cannot be written to"), std::string::npos)
            << c.name << result.error;
        EXPECT_EQ(std::filesystem::symlink_status(target).type(), typeBefore) << c.name;
        // The card and its picture must keep their bytes after each refusal.
        EXPECT_EQ(ReadWhole(card), picturedCard) << c.name;
        EXPECT_EQ(ReadWhole(scratch / "photo.jpg"), "picture") << c.name;
    }
}

// The user named the target; the hidden file beside it means nothing to them.
TEST(CliCompile, AWriteFailureNamesTheTarget) {
    ScratchFolder scratch;
    const auto card = scratch.Write("card.jvd", Bytes(Card(GoodStage)));
    // The folder does not exist, so the write must fail.
    const auto target = scratch / "missing-folder" / "card.swf";
    CliResult result = RunCli({"compile", card.string(), "-o", target.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
    // The message names the target and not the hidden ".saving" file written beside it.
    EXPECT_EQ(result.error.find(".saving"), std::string::npos) << result.error;
}

// The working copy of a card is written indented; nesting without end would
// make it grow with the square of the depth.
TEST(CliCompile, ACardNestedAHundredThousandLevelsIsRefused) {
    std::string nested;
    // 100,000 opening tags followed by as many closing ones, far past the 100 levels allowed.
    for (int level = 0; level < 100'000; ++level)
        nested += "<a>";
    for (int level = 0; level < 100'000; ++level)
        nested += "</a>";
    ScratchFolder scratch;
    const auto card = scratch.Write("deep.jvd", Bytes(Card(GoodStage + nested)));
    CliResult result = RunCli({"compile", card.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.error.find("nested more than 100 levels deep"), std::string::npos)
        << result.error;
}

// A compile that was killed cannot remove its private folder; the next one
// does, and leaves the folders of running compiles and anything else alone.
TEST(CliCompile, RemovesThePrivateFoldersOfKilledRuns) {
    // The child exits at once and is reaped, so its process id names a process that has ended.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    ScratchFolder temp;
    // Private folders are named joyvane-compile-, a process id, a dash and a suffix; the second
    // uses this test's own running id, and the third has no id.
    const std::string killed = "joyvane-compile-" + std::to_string(gone) + "-Ab12Cd";
    const std::string running = "joyvane-compile-" + std::to_string(::getpid()) + "-Ef34Gh";
    for (const std::string& folder : {killed, running, std::string("joyvane-compile-other")}) {
        std::filesystem::create_directory(temp / folder);
        // A file in each folder shows whether it was removed or left alone.
        temp.Write(folder + "/Untitled.jvd", Bytes("working copy"));
    }
    ScratchFolder scratch;
    const auto card = scratch.Write("card.jvd", Bytes(Card(GoodStage)));
    ::setenv("temp", temp.Path().c_str(), 1);
    CliResult result = RunCli({"compile", card.string()});
    ::unsetenv("temp");
    ASSERT_EQ(result.exitStatus, 0) << result.error;
    EXPECT_FALSE(std::filesystem::exists(temp / killed));
    EXPECT_TRUE(std::filesystem::exists(temp / running / "Untitled.jvd"));
    EXPECT_TRUE(std::filesystem::exists(temp / "joyvane-compile-other" / "Untitled.jvd"));
}

// A missing card, a second card, -o without a value and -o given twice are each command-line
// errors, exiting 2 rather than the 1 of a bad card.
TEST(CliCompile, RefusesAWrongCommandLine) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"compile"},
          {"compile", "a.jvd", "b.jvd"},
          {"compile", "-o"},
          {"compile", "a.jvd", "-o", "x.swf", "-o", "y.swf"}})
        EXPECT_EQ(RunCli(arguments).exitStatus, 2);
}

TEST(CliCompile, LeavesTheEditorsWorkingFilesAlone) {
    ScratchFolder scratch;
    ScratchFolder temp;
    // The working files an open editor would hold, under the same temp folder the compile uses.
    temp.Write("Untitled.jvd", Bytes("the open card"));
    temp.Write("Untitled.swf", Bytes("the open movie"));
    const auto card = scratch.Write("card.jvd", Bytes(Card(GoodStage)));
    ::setenv("temp", temp.Path().c_str(), 1);
    CliResult result = RunCli({"compile", card.string()});
    ::unsetenv("temp");
    ASSERT_EQ(result.exitStatus, 0) << result.error;
    EXPECT_EQ(ReadWhole(temp.Path() / "Untitled.jvd"), "the open card");
    EXPECT_EQ(ReadWhole(temp.Path() / "Untitled.swf"), "the open movie");
    // Exactly two entries remain, so the compile left nothing of its own behind in temp, its
    // private folder included.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 2);
}

} // namespace
} // namespace clitest
