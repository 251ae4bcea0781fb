// Event sounds of every format decoded to what they encode.
#include "viewer/sound/DecodedSound.h"

#include "SoundSignals.h"
#include "writer/sound/AdpcmEncoder.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace {

using sound::Codec;
using sound::DecodeEventSound;
using sound::SoundFormat;

SoundFormat Format(Codec codec, uint8_t rateCode, sound::SampleSize size, int channels) {
    return {codec, rateCode, size,
            channels == 2 ? sound::ChannelLayout::Stereo : sound::ChannelLayout::Mono};
}

std::vector<int16_t> Samples(const sound::DecodedSound& decoded) {
    const auto samples = decoded.pcm->Samples();
    return {samples.begin(), samples.end()};
}

// DefineSound's format byte: codec, rate, size and type from the high bits down.
TEST(SoundFormat, UnpacksTheFormatByte) {
    EXPECT_EQ(SoundFormat::FromPackedByte(0x1A),
              Format(Codec::Adpcm, 2, sound::SampleSize::Bits16, 1));
    EXPECT_EQ(SoundFormat::FromPackedByte(0x25),
              Format(Codec::Mp3, 1, sound::SampleSize::Bits8, 2));
}

struct UncompressedCase {
    const char* name;
    SoundFormat format;
    std::vector<uint8_t> data;
    std::vector<int16_t> stereo;
};

void PrintTo(const UncompressedCase& testCase, std::ostream* out) { *out << testCase.name; }

class Uncompressed : public testing::TestWithParam<UncompressedCase> {};

TEST_P(Uncompressed, DecodesAsStored) {
    const UncompressedCase& expected = GetParam();
    const auto frames = static_cast<uint32_t>(expected.stereo.size() / 2);
    const auto decoded = DecodeEventSound(expected.format, frames, expected.data);
    EXPECT_EQ(Samples(decoded), expected.stereo);
    EXPECT_EQ(decoded.problem, "");
}

using sound::SampleSize;
INSTANTIATE_TEST_SUITE_P(
    Sound, Uncompressed,
    testing::Values(
        // Eight-bit samples are unsigned, their middle is silence.
        UncompressedCase{"EightBitMono",
                         Format(Codec::UncompressedLittleEndian, 3, SampleSize::Bits8, 1),
                         {0x00, 0x80, 0xFF},
                         {-32768, -32768, 0, 0, 32512, 32512}},
        UncompressedCase{"SixteenBitStereo",
                         Format(Codec::UncompressedLittleEndian, 3, SampleSize::Bits16, 2),
                         {0x34, 0x12, 0x00, 0x80, 0xFF, 0x7F, 0xFE, 0xFF},
                         {0x1234, -32768, 32767, -2}},
        UncompressedCase{"NativeEndianReadAsLittle",
                         Format(Codec::UncompressedNativeEndian, 3, SampleSize::Bits16, 1),
                         {0x01, 0x02},
                         {0x0201, 0x0201}}),
    [](const auto& info) { return std::string(info.param.name); });

// Through the whole event path, ADPCM comes out as the writer's encoder
// predicted, on the right channels: at 22 kHz every second output frame is
// an input frame.
TEST(AdpcmSound, DecodesToTheWritersPrediction) {
    const std::array<double, 2> frequencies = {440, 1250};
    for (const int channels : {1, 2}) {
        const size_t frames = 9000; // more than two ADPCM blocks
        const auto input =
            soundtest::Tone(frames, 22050, std::span(frequencies).first(channels), 0.6);
        std::vector<int16_t> predicted;
        quillot::AdpcmEncoder encoder(channels, &predicted);
        encoder.Encode(input);
        const auto data = encoder.Finish().Flatten();
        const auto decoded = DecodeEventSound(Format(Codec::Adpcm, 2, SampleSize::Bits16, channels),
                                              static_cast<uint32_t>(frames), data);
        EXPECT_EQ(decoded.problem, "");
        const auto output = Samples(decoded);
        ASSERT_EQ(output.size(), 4 * frames);
        for (size_t i = 0; i < frames; ++i) {
            for (size_t channel = 0; channel < 2; ++channel) {
                const size_t source =
                    i * static_cast<size_t>(channels) + (channels == 2 ? channel : 0);
                ASSERT_EQ(output[4 * i + channel], predicted[source])
                    << channels << " channel(s), frame " << i << ", channel " << channel;
            }
        }
    }
}

struct Mp3Case {
    const char* name;
    int rate;
    int channels;
    int kilobits;
    double leastSnrDb;
};

void PrintTo(const Mp3Case& testCase, std::ostream* out) { *out << testCase.name; }

class Mp3Sound : public testing::TestWithParam<Mp3Case> {};

// LAME encodes a different tone on each channel; decoded through the movie
// path, each channel must match its tone at 44.1 kHz from the first sample.
// A wrong rate, a swapped channel or a missed skip prefix ruins the ratio;
// one sample out of place leaves about 22 dB. LAME plays some tones a little
// softer, so the level is matched first.
TEST_P(Mp3Sound, DecodesToTheTonesEncoded) {
    const Mp3Case& mp3Case = GetParam();
    const std::array<double, 2> frequencies = {440, 1000};
    const auto tones = std::span(frequencies).first(mp3Case.channels);
    const auto frames = static_cast<size_t>(mp3Case.rate);
    const auto mp3 = soundtest::EncodeMp3(soundtest::Tone(frames, mp3Case.rate, tones, 0.5),
                                          mp3Case.channels, mp3Case.rate, mp3Case.kilobits);
    const auto data =
        soundtest::WithSkipPrefix(static_cast<int16_t>(soundtest::LeadingSamples(mp3)), mp3.frames);
    const uint8_t rateCode = mp3Case.rate == 11025 ? 1 : mp3Case.rate == 22050 ? 2 : 3;
    const auto decoded =
        DecodeEventSound(Format(Codec::Mp3, rateCode, SampleSize::Bits16, mp3Case.channels),
                         static_cast<uint32_t>(frames), data);
    EXPECT_EQ(decoded.problem, "");
    const auto output = Samples(decoded);
    ASSERT_EQ(output.size() / 2, 44100u);
    for (int channel = 0; channel < 2; ++channel) {
        const std::array<double, 1> tone = {tones[static_cast<size_t>(channel) % tones.size()]};
        const auto match = soundtest::MatchLevel(soundtest::Tone(44100, 44100, tone, 0.5),
                                                 soundtest::Channel(output, channel));
        RecordProperty("snr_db_channel_" + std::to_string(channel), std::to_string(match.snrDb));
        EXPECT_NEAR(match.level, 1, 0.06) << "channel " << channel;
        EXPECT_GT(match.snrDb, mp3Case.leastSnrDb) << "channel " << channel;
    }
}

INSTANTIATE_TEST_SUITE_P(Sound, Mp3Sound,
                         testing::Values(Mp3Case{"Mono11k", 11025, 1, 160, 40},
                                         Mp3Case{"Stereo22k", 22050, 2, 160, 40},
                                         Mp3Case{"Stereo44k", 44100, 2, 320, 60},
                                         Mp3Case{"Mono44k", 44100, 1, 320, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
