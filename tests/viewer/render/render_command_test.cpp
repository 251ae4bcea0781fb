// joyvane-cli render, run as a person runs it: the frame a movie reaches,
// every frame into a folder, and clear refusals.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include "support/ScratchFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace swftest {
namespace {

// The joyvane-cli binary in the build's binary folder; each test runs it as a separate process.
const std::filesystem::path kProgram = std::filesystem::path(JOYVANE_BIN_DIR) / "joyvane-cli";

// status is the exit code when the process ended normally and -1 otherwise; error is everything
// the command wrote to stderr.
struct CommandResult {
    int status = -1;
    std::string error;
};

// Runs the command through the shell. Only the program and the stderr path are single-quoted here;
// arguments go in as they are, so callers quote any path they pass. Standard output is thrown
// away.
CommandResult RunRender(const testsupport::ScratchFolder& folder, const std::string& arguments) {
    const auto errors = folder / "stderr.txt";
    const std::string command = "'" + kProgram.string() + "' render " + arguments +
                                " >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // Read after the process has ended; if the file was never written, the text comes back empty.
    std::ifstream file(errors);
    std::stringstream text;
    text << file.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Frame 1 stops the movie; its square sits 100 pixels further right.
Bytes StoppingMovie() {
    // A 100-pixel red square at depth 1 in frame 0, moved 2000 twips (100 pixels) right in frame 1
    // along with that frame's action; three ShowFrame tags give frames 0 to 2.
    return MovieBytes(Concat({RectangleShape(3, 1, 0, 0, 2000, 2000, {255, 0, 0}),
                              PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame(),
                              PlaceObject2({.depth = 1, .translateX = 2000}), DoActionTag({0x07}),
                              ShowFrame(), ShowFrame(), EndTag()}),
                      3);
}

// Asking for frame 2 must play from frame 0: red at pixel 150 and white at pixel 50 show that
// frame 1's move was applied.
TEST(RenderCommand, FrameIsWhatPlayingFromTheStartReaches) {
    testsupport::ScratchFolder folder;
    const auto movie = folder.Write("movie.swf", StoppingMovie());
    const CommandResult run = RunRender(folder, "'" + movie.string() + "' --frame 2 -o '" +
                                                    (folder / "out.png").string() + "'");
    ASSERT_EQ(run.status, 0) << run.error;
    const QImage image(QString::fromStdString((folder / "out.png").string()));
    ASSERT_EQ(image.size(), QSize(550, 400)) << "the stage size by default";
    EXPECT_EQ(image.pixelColor(150, 50), QColor(255, 0, 0)) << "the Stop in frame 1 held it there";
    EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 255, 255));
}

// With --all, each frame goes into the -o folder as frame_NNNNN.png, numbered from 0. 275x200 is
// half the stage. A missing file loads as a null image, whose size fails the check.
TEST(RenderCommand, AllFramesGoIntoAFolderAtTheGivenSize) {
    testsupport::ScratchFolder folder;
    const auto movie = folder.Write("movie.swf", StoppingMovie());
    const CommandResult run =
        RunRender(folder, "'" + movie.string() + "' --all --size 275x200 -o '" +
                              (folder / "frames").string() + "'");
    ASSERT_EQ(run.status, 0) << run.error;
    for (const char* name : {"frame_00000.png", "frame_00001.png", "frame_00002.png"}) {
        const QImage image(QString::fromStdString((folder / "frames" / name).string()));
        EXPECT_EQ(image.size(), QSize(275, 200)) << name;
    }
}

// One refused command line, with the exit status it must give and a piece of text its stderr must
// contain.
struct Refusal {
    const char* name;
    std::string arguments; // MOVIE and OUT stand for paths in the scratch folder
    int status;
    const char* message;
};

// gtest prints a parameter with this, so failures show only the case's name.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RenderRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(RenderRefusal, SaysWhatIsWrong) {
    testsupport::ScratchFolder folder;
    folder.Write("movie.swf", StoppingMovie());
    // Nine bytes the reader must reject with "SWF read error".
    folder.Write("damaged.swf", {'F', 'W', 'S', 5, 40, 0, 0, 0, 0xFF});
    std::string arguments = GetParam().arguments;
    // Every occurrence of each token becomes its single-quoted path, because RunRender leaves
    // quoting to the caller.
    for (auto [token, path] :
         {std::pair{"MOVIE", folder / "movie.swf"}, std::pair{"DAMAGED", folder / "damaged.swf"},
          std::pair{"OUT", folder / "out.png"}}) {
        for (size_t at = arguments.find(token); at != std::string::npos;
             at = arguments.find(token)) {
            arguments.replace(at, std::string_view(token).size(), "'" + path.string() + "'");
        }
    }
    const CommandResult run = RunRender(folder, arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_NE(run.error.find(GetParam().message), std::string::npos) << run.error;
    // A refused command must not leave an output image behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.png"));
}

// Status 2 marks a bad command line; 1 marks a movie that can't be read or an output that can't be
// written. 99999999999 is beyond the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    RenderCommand, RenderRefusal,
    testing::Values(Refusal{"no output", "MOVIE", 2, "-o OUT"},
                    Refusal{"frame and all", "MOVIE --frame 1 --all -o OUT", 2, "exclude"},
                    Refusal{"bad size", "MOVIE --size 0x10 -o OUT", 2, "--size"},
                    Refusal{"negative frame", "MOVIE --frame -3 -o OUT", 2, "--frame"},
                    Refusal{"frame beyond any movie", "MOVIE --frame 99999999999 -o OUT", 2,
                            "--frame"},
                    Refusal{"damaged movie", "DAMAGED -o OUT", 1, "SWF read error"},
                    Refusal{"output is a device", "MOVIE -o /dev/null", 1, "not a regular file"}),
    [](const auto& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace swftest
