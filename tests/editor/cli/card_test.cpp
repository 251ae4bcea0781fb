// joyvane-cli card, as a script uses it: a card made from the blank template
// with a text, a picture and a sound, placed, renamed and compiled, and a
// refused edit that leaves the card and its folder as they were.
#include "CliRunner.h"
#include "editor/editing/MediaFixtures.h"

#include <QImage>
#include <QImageReader>

#include <sndfile.h>

#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

namespace clitest {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kTemplates = fs::path(JOYVANE_BIN_DIR) / "template";

// Maps each file name of the folder, without descending, to its bytes, so two snapshots are equal
// only if no file was added, removed or changed.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream stream(entry.path(), std::ios::binary);
        contents[entry.path().filename().string()] = {std::istreambuf_iterator<char>(stream), {}};
    }
    return contents;
}

TEST(CliCard, AScriptMakesACardThatShowsWhatWasPlaced) {
    ScratchFolder scratch;
    fs::create_directory(scratch / "card");
    const std::string card = (scratch / "card" / "party.jvd").string();
    // Each step is a separate process on the same card file, so every edit must be written to the
    // card before the next step reads it.
    const std::vector<std::vector<std::string>> script = {
        {"card", "new", card},
        {"card", "add-text", card, "Hello", "--x", "20", "--y", "20", "--size", "36", "--color",
         "0000FF"},
        {"card", "add-picture", card, (kTemplates / "Pic_1.jpg").string(), "--x", "10"},
        {"card", "add-sound", card, (kTemplates / "Sound_1.wav").string()},
        {"card", "move", card, "Pic_1", "200", "160"},
        {"card", "rename", card, "Text_1", "Greeting"},
        {"card", "stage", card, "--background", "FFFFFF", "--loop", "off"},
    };
    for (const std::vector<std::string>& step : script) {
        const CliResult result = RunCli(step);
        EXPECT_EQ(result.exitStatus, 0) << step[1] << ": " << result.error;
    }
    const CliResult listed = RunCli({"card", "list", card});
    // One tab-separated line per object, in the order added: name, type, frames, a "-- None --"
    // column, position and, for a picture, its file; the rename and the move show here, and the
    // sound has no position.
    EXPECT_EQ(listed.outLines(), std::vector<std::string>(
                                     {"Greeting\tText\tframes 0-9\t-- None --\tat 20,20",
                                      "Pic_1\tPic\tframes 0-24\t-- None --\tat 200,160\tPic_1.jpg",
                                      "Sound_1\tSound\tframes 0-1\tSound_1.wav"}));

    const fs::path movie = scratch / "party.swf";
    const fs::path frame = scratch / "frame.png";
    ASSERT_EQ(RunCli({"compile", card, "-o", movie.string()}).exitStatus, 0);
    // Frame 5 falls within the text's frames 0-9 and the picture's 0-24, so both are on the
    // rendered frame.
    ASSERT_EQ(RunCli({"render", movie.string(), "--frame", "5", "-o", frame.string()}).exitStatus,
              0);
    const QImage shown(QString::fromStdString(frame.string()));
    ASSERT_EQ(shown.size(), QSize(390, 320));
    // Blue over 150 and red under 100 counts the text's 0000FF pixels, edges softened by
    // anti-aliasing included.
    const auto blue = [&](int x, int y) {
        const QColor pixel = shown.pixelColor(x, y);
        return pixel.blue() > 150 && pixel.red() < 100;
    };
    int bluePixels = 0;
    // The 100 x 50 area starting at 20,20 is where the 36-point text was placed.
    for (int y = 20; y < 70; ++y)
        for (int x = 20; x < 120; ++x)
            bluePixels += blue(x, y);
    EXPECT_GT(bluePixels, 50) << "the text where it was placed";
    EXPECT_NE(shown.pixelColor(280, 200), QColor(Qt::white)) << "the picture where it was moved";
    // At 100,250 nothing was placed, so the white background set by stage shows.
    EXPECT_EQ(shown.pixelColor(100, 250), QColor(Qt::white)) << "the stage around them";
}

TEST(CliCard, ARefusedEditLeavesTheCardAndItsFolderAsTheyWere) {
    ScratchFolder scratch;
    fs::create_directory(scratch / "card");
    const std::string card = (scratch / "card" / "party.jvd").string();
    ASSERT_EQ(RunCli({"card", "new", card, "--template", "normal"}).exitStatus, 0);
    // A file with a picture's extension whose content is plain text.
    std::ofstream(scratch / "notes.jpg") << "not a picture";
    // The snapshot taken before the refused edits, each compared against it.
    const auto before = FolderContents(scratch / "card");
    const struct {
        std::vector<std::string> arguments;
        int status;
    } refused[] = {
        {{"card", "add-picture", card, (scratch / "notes.jpg").string()}, 1},
        {{"card", "set", card, "Text_1", "EffectName", "Wobble"}, 1},
        {{"card", "delete", card, "Nobody"}, 1},
        {{"card", "reorder", card, "Text_1"}, 2},
        {{"card", "new", card}, 1},
    };
    for (const auto& entry : refused) {
        const CliResult result = RunCli(entry.arguments);
        EXPECT_EQ(result.exitStatus, entry.status) << entry.arguments[1];
        EXPECT_FALSE(result.error.empty()) << entry.arguments[1];
        // Each refused edit must leave every file of the folder byte for byte as it was.
        EXPECT_EQ(FolderContents(scratch / "card"), before) << entry.arguments[1];
    }
}

// Pictures and sounds of the kinds users have come in through the editor's
// own import: a picture over 800 x 600 only when asked to fit, an MP3 and an
// 8000 Hz wave as sounds at the card's rate, each as long as it plays.
TEST(CliCard, PicturesAndSoundsOfOtherKindsComeInThroughTheImport) {
    ScratchFolder scratch;
    fs::create_directory(scratch / "card");
    const std::string card = (scratch / "card" / "party.jvd").string();
    const std::string picture =
        mediatest::WritePicture(scratch / "large.png", {1024, 768}, Qt::blue, "png").string();
    const std::string mp3 = mediatest::WriteMp3Tone(scratch / "tune.mp3", 44100, 2, 2).string();
    const std::string slow =
        mediatest::WriteTone(scratch / "voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 3)
            .string();
    ASSERT_EQ(RunCli({"card", "new", card}).exitStatus, 0);
    // Without --fit the 1024 x 768 picture is refused with exit 1 and the editor's own message.
    const CliResult refused = RunCli({"card", "add-picture", card, picture});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_THAT(refused.error, HasSubstr("The picture width>800 or height>600!"));
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"card", "add-picture", card, picture, "--fit"},
          {"card", "add-sound", card, mp3},
          {"card", "add-sound", card, slow}}) {
        const CliResult result = RunCli(step);
        EXPECT_EQ(result.exitStatus, 0) << step[3] << ": " << result.error;
    }
    // The fitted picture is stored as Pic_1.jpg at 800 x 600, the largest size allowed, which
    // keeps the 4:3 shape of 1024 x 768.
    EXPECT_EQ(
        QImageReader(QString::fromStdString((scratch / "card" / "Pic_1.jpg").string())).size(),
        QSize(800, 600));

    const std::string movie = (scratch / "party.swf").string();
    const CliResult compiled = RunCli({"compile", card, "-o", movie});
    ASSERT_EQ(compiled.exitStatus, 0);
    // A compile that succeeds writes nothing to the error stream.
    EXPECT_EQ(compiled.error, "");
    std::vector<double> seconds;
    for (const std::string& line : RunCli({"dump", movie}).outLines()) {
        int samples = 0;
        // The dump lists each sound as a DefineSound line; %*d skips its id and the sample count
        // is read, so 66150 samples at 22050 Hz reads as 3 seconds.
        if (std::sscanf(line.c_str(), "  DefineSound id %*d ADPCM 22050 Hz 16-bit mono, %d",
                        &samples) == 1)
            seconds.push_back(samples / 22050.0);
    }
    // The two sounds come in the order they were added: the MP3 first, then the 8000 Hz wave.
    ASSERT_EQ(seconds.size(), 2u);
    EXPECT_NEAR(seconds[0], 2, 0.1);
    // The wave is held to a hundredth of a second, so a conversion that ignored its 8000 Hz rate
    // would show here.
    EXPECT_NEAR(seconds[1], 3, 0.01) << "an 8000 Hz sound plays at its own speed";
}

} // namespace
} // namespace clitest
