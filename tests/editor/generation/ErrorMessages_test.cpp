// What a user reads when a card cannot be compiled as it stands: every
// message names the object or file and says what is wrong with it.
#include "GenerationTest_support.h"

#include "editor/generation/QuillotPool.h"

#include "viewer/swf/Movie.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace generation_test {
namespace {

using ::testing::HasSubstr;

// Little-endian, lowest byte first, as RIFF files store numbers: 0x12345678 becomes the bytes 78
// 56 34 12.
std::string U32(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

std::string U16(std::uint16_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// A 16-bit PCM wave with two bytes of sound data per channel, whose data
// chunk states `dataSize` bytes.
std::string Wave(std::uint32_t rate, std::uint16_t channels = 1, std::uint32_t dataSize = 0) {
    // The fmt body holds format tag 1 for PCM, the channels, the rate, bytes per second (rate
    // times 2 times channels), a block of 2 bytes per channel and 16 bits per sample; 22050 Hz
    // mono gives 44100 bytes per second and a block of 2.
    const std::string format = U16(1) + U16(channels) + U32(rate) + U32(rate * 2u * channels) +
                               U16(static_cast<std::uint16_t>(2 * channels)) + U16(16);
    const std::string data(2u * channels, '\0');
    // The RIFF size counts what follows its own field: 4 for WAVE, 8 plus 16 for the fmt chunk, 8
    // for the data header and the data; a nonzero dataSize changes only the data chunk's stated
    // size, so it can disagree with the bytes present.
    return "RIFF" + U32(4 + 8 + 16 + 8 + static_cast<std::uint32_t>(data.size())) + "WAVE" +
           "fmt " + U32(16) + format + "data" +
           U32(dataSize ? dataSize : static_cast<std::uint32_t>(data.size())) + data;
}

// Saves the card in the folder, beside the media files already there, and
// compiles it into "movie.swf" there through the writer itself.
void CompileWithTheWriter(const TestFolder& folder, const std::string& card, HeadlessHost& host) {
    const std::filesystem::path cardFile = folder.Path() / "card.jvd";
    std::ofstream(cardFile) << card;
    // The host belongs to the caller, so its reports can still be read after this document and
    // driver are gone.
    CardDocument document(folder.Path() / "work");
    document.Open(cardFile);
    ScriptedRandom random;
    TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
    driver.MakeSwf(folder.Path() / "movie.swf");
}

struct SoundFault {
    const char* name;
    std::string fileBytes;
    const char* reason;
};

void PrintTo(const SoundFault& fault, std::ostream* out) { *out << fault.name; }

class SoundFaultTest : public ::testing::TestWithParam<SoundFault> {};

TEST_P(SoundFaultTest, IsReportedWithTheFileAndWhatIsWrong) {
    TestFolder folder;
    // Binary mode keeps the wave's zero bytes and size fields as they are.
    std::ofstream(folder.Path() / "Sound_1.wav", std::ios::binary) << GetParam().fileBytes;
    HeadlessHost host;
    CompileWithTheWriter(folder, CardXml(SoundXml({})), host);

    ASSERT_EQ(host.Reports().size(), 1u);
    EXPECT_EQ(host.Reports()[0].objectName, "Sound_1");
    EXPECT_THAT(host.Reports()[0].reason, HasSubstr("Sound_1.wav cannot be used: "));
    EXPECT_THAT(host.Reports()[0].reason, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundFaultTest,
    ::testing::Values(SoundFault{"NotAWave", "ID3 an MP3 file", "it is not a WAV file"},
                      SoundFault{"OddRate", Wave(48000), "sample rate of 48000 Hz"},
                      SoundFault{"CutShort", Wave(22050).substr(0, 30),
                                 "its format description is cut short"},
                      SoundFault{"SizeThatLies", Wave(22050, 1, 1u << 30), "cut short"},
                      SoundFault{"NoChannels", Wave(22050, 0), "it has 0 channels"},
                      SoundFault{"NoRate", Wave(0), "sample rate of 0 Hz"}),
    [](const auto& info) { return info.param.name; });

// Objects and stage settings that a movie cannot hold as they stand: each is
// told to the user, naming the object (or the stage) and what was done,
// where before it vanished or wrapped around silently.
struct SilentFault {
    const char* name;
    std::string card;
    std::optional<std::string> subject; // the object reported, or the stage
    const char* reason;
};

void PrintTo(const SilentFault& fault, std::ostream* out) { *out << fault.name; }

class SilentFaultTest : public ::testing::TestWithParam<SilentFault> {};

TEST_P(SilentFaultTest, IsReportedAndTheMovieWritten) {
    TestFolder folder;
    // The template picture is saved as Pic_1.jpg so picture cards have their media and the only
    // report is the fault under test.
    std::ofstream(folder.Path() / "Pic_1.jpg", std::ios::binary) << TemplatePicture();
    HeadlessHost host;
    CompileWithTheWriter(folder, GetParam().card, host);

    ASSERT_EQ(host.Reports().size(), 1u);
    // For stage faults subject is nullopt, so the comparison passes only when the report names no
    // object.
    EXPECT_EQ(host.Reports()[0].objectName, GetParam().subject);
    EXPECT_THAT(host.Reports()[0].reason, HasSubstr(GetParam().reason));
    // Despite the fault the movie is written, with a positive stage size and frame rate.
    const swf::Header header = swf::ReadMovieFile(folder.Path() / "movie.swf").header;
    EXPECT_GT(header.frameRect.xmax, 0);
    EXPECT_GT(header.frameRect.ymax, 0);
    EXPECT_GT(header.frameRate, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, SilentFaultTest,
    ::testing::Values(
        SilentFault{"LongText", CardXml(TextXml({.content = std::string(128, 'x')})), "Text_1",
                    "It has 128 characters; a text may have at most 127"},
        SilentFault{"TextBeyondTheLastFrame", CardXml(TextXml({.start = 65530})), "Text_1",
                    "5 of its frames lie before frame 1 or after frame 65535"},
        SilentFault{"TextBeforeTheFirstFrame", CardXml(TextXml({.start = -3})), "Text_1",
                    "3 of its frames lie before frame 1"},
        SilentFault{"PictureBeyondTheLastFrame",
                    CardXml(PictureXml({.start = 70000, .end = 70001})), "Pic_1",
                    "1 of its frames lie"},
        SilentFault{"HugeFrameRate", CardXml("", 390, 320, "0", 1'000'000'000), std::nullopt,
                    "frame rate of 1000000000 frames per second is not between 1 and 255; "
                    "the movie uses 255"},
        SilentFault{"NoFrameRate", CardXml("", 390, 320, "0", 0), std::nullopt, "the movie uses 1"},
        SilentFault{"NegativeWidth", CardXml("", -390, 320), std::nullopt,
                    "width of -390 pixels is not between 1 and 8192"},
        SilentFault{"NoHeight", CardXml("", 390, 0), std::nullopt, "height of 0 pixels"}),
    [](const auto& info) { return info.param.name; });

TEST(ErrorMessages, ANumberBeyondTheWritersRangeNamesItsObject) {
    TestFolder folder;
    HeadlessHost host;
    try {
        // A 500-byte name and an alpha of 300 make compiling throw a runtime_error whose message
        // must shorten the name to its first 60 bytes, an ellipsis and the full length, keeping
        // the whole message under 200 characters.
        CompileWithTheWriter(folder,
                             CardXml(TextXml({.name = std::string(500, 'T'), .alpha = 300})), host);
        FAIL() << "an alpha of 300 compiled";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_THAT(message,
                    HasSubstr("The object \"" + std::string(60, 'T') + "...\" (500 bytes)"));
        EXPECT_THAT(message, HasSubstr("byte argument"));
        EXPECT_LT(message.size(), 200u) << message;
    }
}

} // namespace
} // namespace generation_test
