// What a user reads when a card cannot be compiled as it stands: every
// message names the object or file and says what is wrong with it.
#include "GenerationTest_support.h"

#include "editor/generation/QuillotPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace generation_test {
namespace {

using ::testing::HasSubstr;

// A PCM wave header for `rate` and 16-bit mono, with two samples.
std::string WaveAt(std::uint32_t rate) {
    auto u32 = [](std::uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    };
    auto u16 = [](std::uint16_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8)};
    };
    const std::string format = u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
    const std::string data(4, '\0');
    return "RIFF" + u32(4 + 8 + 16 + 8 + 4) + "WAVE" + "fmt " + u32(16) + format + "data" + u32(4) +
           data;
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
    const std::filesystem::path cardFile = folder.Path() / "card.jvd";
    std::ofstream(cardFile) << CardXml(SoundXml({}));
    std::ofstream(folder.Path() / "Sound_1.wav", std::ios::binary) << GetParam().fileBytes;
    CardDocument document(folder.Path() / "work");
    document.Open(cardFile);
    ScriptedRandom random;
    HeadlessHost host;
    TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
    driver.MakeSwf(folder.Path() / "movie.swf");

    ASSERT_EQ(host.Reports().size(), 1u);
    EXPECT_EQ(host.Reports()[0].objectName, "Sound_1");
    EXPECT_THAT(host.Reports()[0].reason, HasSubstr("Sound_1.wav cannot be used: "));
    EXPECT_THAT(host.Reports()[0].reason, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundFaultTest,
    ::testing::Values(SoundFault{"NotAWave", "ID3 an MP3 file", "it is not a WAV file"},
                      SoundFault{"OddRate", WaveAt(48000), "sample rate of 48000 Hz"},
                      SoundFault{"CutShort", WaveAt(22050).substr(0, 30),
                                 "its format description is cut short"}),
    [](const auto& info) { return info.param.name; });

TEST(ErrorMessages, ANumberBeyondTheWritersRangeNamesItsObject) {
    TestFolder folder;
    const std::filesystem::path cardFile = folder.Path() / "card.jvd";
    std::ofstream(cardFile) << CardXml(TextXml({.name = std::string(500, 'T'), .alpha = 300}));
    CardDocument document(folder.Path() / "work");
    document.Open(cardFile);
    ScriptedRandom random;
    HeadlessHost host;
    TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
    try {
        driver.MakeSwf(folder.Path() / "movie.swf");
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
