// Sounds the user chooses, of every kind a card takes, become one channel
// of 16-bit samples at 22 050 a second that play at their own speed; sounds
// that cannot be used, hostile ones included, are refused with the reason
// and leave the media file as it was.
#include "editor/editing/SoundImport.h"

#include "MediaFixtures.h"
#include "support/ScratchFolder.h"

#include <sndfile.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace joyvane {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

struct ImportedSound {
    SF_INFO info{};
    std::vector<std::int16_t> samples;
};

ImportedSound ReadImported(const fs::path& file) {
    ImportedSound sound;
    SNDFILE* handle = sf_open(file.c_str(), SFM_READ, &sound.info);
    if (handle == nullptr)
        throw std::runtime_error(sf_strerror(nullptr));
    sound.samples.resize(std::size_t(sound.info.frames * sound.info.channels));
    sf_readf_short(handle, sound.samples.data(), sound.info.frames);
    sf_close(handle);
    return sound;
}

// The tone's pitch at the card's rate, from the periods between its first
// and last rising crossing: a sound played too slow sounds too low. The
// crossing must go from well below zero to well above it, so that the noise
// of a lossy coding does not count.
double PitchHertz(const std::vector<std::int16_t>& samples) {
    constexpr int kThreshold = 2000;
    std::vector<std::size_t> rising;
    bool low = false;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (samples[index] < -kThreshold)
            low = true;
        else if (low && samples[index] > kThreshold) {
            rising.push_back(index);
            low = false;
        }
    }
    if (rising.size() < 2)
        return 0;
    return double(rising.size() - 1) * kImportedSoundRate / double(rising.back() - rising.front());
}

class SoundImportTest : public testing::Test {
protected:
    fs::path Target() const { return m_scratch / "Sound_1.wav"; }
    testsupport::ScratchFolder m_scratch;
};

TEST_F(SoundImportTest, EachKindBecomesMonoAtTheCardsRateAndKeepsItsSpeed) {
    using mediatest::WriteTone;
    const struct {
        const char* name;
        std::function<fs::path(const fs::path&)> write;
        double seconds;
    } cases[] = {
        {"stereo 44.1 kHz WAV",
         [](auto& f) { return WriteTone(f, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 2); }, 2},
        {"8000 Hz WAV",
         [](auto& f) { return WriteTone(f, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 2); }, 2},
        {"stereo 44.1 kHz MP3", [](auto& f) { return mediatest::WriteMp3Tone(f, 44100, 2, 2); }, 2},
        {"48 kHz FLAC",
         [](auto& f) { return WriteTone(f, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, 1); }, 1},
        {"Ogg Vorbis",
         [](auto& f) { return WriteTone(f, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 32000, 1, 1); }, 1},
        {"IMA ADPCM WAV",
         [](auto& f) { return WriteTone(f, SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 11025, 1, 1); }, 1},
        {"floating-point WAV",
         [](auto& f) { return WriteTone(f, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 96000, 2, 1); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportSound(c.write(m_scratch / "chosen"), Target(), {});
        const ImportedSound sound = ReadImported(Target());
        EXPECT_EQ(sound.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(sound.info.channels, 1);
        EXPECT_EQ(sound.info.samplerate, kImportedSoundRate);
        // MP3 frames add the encoder's delay and pad the last frame.
        EXPECT_NEAR(double(sound.samples.size()) / kImportedSoundRate, c.seconds, 0.1);
        EXPECT_NEAR(PitchHertz(sound.samples), mediatest::kToneHertz, 4);
    }
}

TEST_F(SoundImportTest, UnusableSoundsAreRefusedWithTheReason) {
    using mediatest::WriteTone;
    const struct {
        const char* name;
        std::function<fs::path(const fs::path&)> write;
        const char* reason;
    } cases[] = {
        {"WAV whose data size lies",
         [](auto& f) {
             WriteTone(f, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.1);
             std::fstream file(f, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(40);
             file.write("\x00\x00\x00\x10", 4);
             return f;
         },
         "\"data\" chunk says it holds 268435456 bytes, but only 4410 bytes follow"},
        {"ten-hour MP3", [](auto& f) { return mediatest::WriteMp3Tone(f, 8000, 1, 10, 8, 3600); },
         "the sound plays for 10 h 9 min; a card takes sounds of at most 10 minutes."},
        {"WAV without samples",
         [](auto& f) { return WriteTone(f, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0); },
         "holds no samples"},
        {"AIFF",
         [](auto& f) { return WriteTone(f, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, 1); },
         "the editor reads WAV, MP3, FLAC and Ogg sounds"},
        {"text",
         [](auto& f) {
             std::ofstream(f) << "not a sound at all, only words";
             return f;
         },
         "not a sound the editor reads"},
        {"named pipe",
         [](auto& f) {
             ::mkfifo(f.c_str(), 0600);
             return f;
         },
         "not a regular file"},
        {"device", [](auto&) { return fs::path("/dev/urandom"); }, "not a regular file"},
    };
    std::ofstream(Target()) << "the sound the object had";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(m_scratch / "chosen");
        try {
            ImportSound(c.write(m_scratch / "chosen"), Target(), {});
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
        EXPECT_EQ(fs::file_size(Target()), std::string("the sound the object had").size());
    }
}

// The object's own media file may be chosen again: it is read whole before
// the new one takes its place.
TEST_F(SoundImportTest, TheChosenFileMayBeTheMediaFileItself) {
    mediatest::WriteTone(Target(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1);
    ImportSound(Target(), Target(), {});
    const ImportedSound sound = ReadImported(Target());
    EXPECT_EQ(sound.info.channels, 1);
    EXPECT_NEAR(double(sound.samples.size()) / kImportedSoundRate, 1, 0.01);
    EXPECT_NEAR(PitchHertz(sound.samples), mediatest::kToneHertz, 4);
}

TEST_F(SoundImportTest, ProgressRisesToTheEndAndCancellingLeavesTheMediaFile) {
    const fs::path chosen = mediatest::WriteMp3Tone(m_scratch / "chosen.mp3", 44100, 2, 5);
    std::vector<double> reported;
    ImportSound(chosen, Target(), [&](double done) {
        reported.push_back(done);
        return true;
    });
    ASSERT_GT(reported.size(), 5u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_NEAR(reported.back(), 1, 0.01);

    const auto imported = fs::file_size(Target());
    int calls = 0;
    EXPECT_THROW(ImportSound(chosen, Target(), [&](double) { return ++calls < 3; }),
                 ImportCancelled);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(fs::file_size(Target()), imported);
}

} // namespace
} // namespace joyvane
