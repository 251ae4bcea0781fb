// Damaged and lying sound data: no crash, output bounded by what the data
// can hold, and a message that says what was wrong.
#include "viewer/sound/DecodedSound.h"

#include "SoundSignals.h"
#include "viewer/sound/MixerSoundSink.h"
#include "writer/sound/AdpcmEncoder.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <vector>

namespace {

using sound::Codec;
using sound::SampleSize;
using sound::SoundFormat;

// Every case states rate code 3, the 44.1 kHz rate, so decoded frame counts can be compared with
// mostFrames without a resampling factor.
SoundFormat Format(Codec codec, SampleSize size, sound::ChannelLayout channels) {
    return {codec, 3, size, channels};
}

// Seeded so each case gets the same bytes on every run; only the low byte of each draw is kept.
std::vector<uint8_t> Noise(size_t bytes, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> data(bytes);
    for (uint8_t& byte : data) {
        byte = static_cast<uint8_t>(random());
    }
    return data;
}

// A mono 500 Hz tone run through the writer's ADPCM encoder and flattened to the bytes a sound
// definition would carry.
std::vector<uint8_t> AdpcmTone(size_t frames) {
    const std::array<double, 1> tone = {500};
    quillot::AdpcmEncoder encoder(1);
    encoder.Encode(soundtest::Tone(frames, 44100, tone, 0.5));
    return encoder.Finish().Flatten();
}

// Takes the data by value, so the caller's vector keeps its full length.
std::vector<uint8_t> Truncated(std::vector<uint8_t> data, size_t size) {
    data.resize(size);
    return data;
}

// mostFrames bounds the decoded length; problem is a substring the decoder's message must contain,
// so an empty one puts no demand on the message.
struct HostileCase {
    const char* name;
    SoundFormat format;
    uint32_t sampleCount;
    std::vector<uint8_t> data;
    size_t mostFrames; // at 44.1 kHz
    const char* problem;
};

// Lets test names and failures show the case name instead of a dump of its bytes.
void PrintTo(const HostileCase& testCase, std::ostream* out) { *out << testCase.name; }

class HostileSounds : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileSounds, DecodeWithinBoundsAndSayWhy) {
    const HostileCase& hostile = GetParam();
    const auto decoded = sound::DecodeEventSound(hostile.format, hostile.sampleCount, hostile.data);
    // Whatever sampleCount claims, the output may not exceed what the data can hold.
    EXPECT_LE(decoded.pcm->Frames(), hostile.mostFrames);
    EXPECT_NE(decoded.problem.find(hostile.problem), std::string::npos) << decoded.problem;
}

constexpr auto kMono = sound::ChannelLayout::Mono;
constexpr auto kStereo = sound::ChannelLayout::Stereo;
// The largest sample count a record can state, far past ten minutes at 44.1 kHz (26,460,000
// frames).
constexpr uint32_t kHuge = 0xFFFFFFFF;

// For UncompressedCountingBeyondItsData, 1001 bytes of 16-bit stereo at four bytes a frame hold
// 250 whole frames and one stray byte, hence "holds 250 of the 5000". Mp3ShorterThanItsPrefix has
// one byte where the two-byte skip prefix belongs, so nothing can decode.
// AdpcmCountingBeyondTheLimit states stereo for mono data; it must still stay within 100 frames.
INSTANTIATE_TEST_SUITE_P(
    Sound, HostileSounds,
    testing::Values(
        HostileCase{"TruncatedAdpcm", Format(Codec::Adpcm, SampleSize::Bits16, kMono), 8000,
                    Truncated(AdpcmTone(8000), 1000), 1600, "holds"},
        HostileCase{"AdpcmCountingBeyondTheLimit",
                    Format(Codec::Adpcm, SampleSize::Bits16, kStereo), kHuge, AdpcmTone(100), 100,
                    "longer than 10 minutes"},
        HostileCase{"UncompressedCountingBeyondItsData",
                    Format(Codec::UncompressedLittleEndian, SampleSize::Bits16, kStereo), 5000,
                    Noise(1001, 1), 250, "holds 250 of the 5000"},
        HostileCase{"RandomBytesAsMp3", Format(Codec::Mp3, SampleSize::Bits16, kStereo), 44100,
                    Noise(4096, 2), 44100, ""},
        HostileCase{
            "EmptyMp3", Format(Codec::Mp3, SampleSize::Bits16, kStereo), 1000, {}, 0, "holds 0 of"},
        HostileCase{"Mp3ShorterThanItsPrefix",
                    Format(Codec::Mp3, SampleSize::Bits16, kMono),
                    10,
                    {0x40},
                    0,
                    "holds 0 of"},
        HostileCase{"SpeechCodec",
                    {static_cast<Codec>(6), 1, SampleSize::Bits16, kMono},
                    100,
                    Noise(100, 3),
                    0,
                    "format 6 cannot be played"}),
    [](const auto& info) { return std::string(info.param.name); });

// A frame whose header and side information are wiped is skipped; the
// frames after it still play.
TEST(HostileSounds, DamagedMp3FrameIsSkipped) {
    // A different tone on each channel, one second long, so a swapped channel would show.
    const std::array<double, 2> tones = {440, 1000};
    const auto tone = soundtest::Tone(44100, 44100, tones, 0.5);
    const auto mp3 = soundtest::EncodeMp3(tone, 2, 44100, 128);
    auto data =
        soundtest::WithSkipPrefix(static_cast<int16_t>(soundtest::LeadingSamples(mp3)), mp3.frames);
    const auto frames = soundtest::SplitMp3Frames(mp3.frames);
    // The data starts with a two-byte skip prefix, so the eleventh MP3 frame's offset in the
    // encoder output moves by two.
    const size_t damaged = 2 + static_cast<size_t>(frames[10].data() - mp3.frames.data());
    // Forty zero bytes cover the frame's header and side information.
    std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(damaged), 40, 0x00);

    const auto decoded =
        sound::DecodeEventSound(Format(Codec::Mp3, SampleSize::Bits16, kStereo), 44100, data);
    // At least one second less three frames of 1152 samples, that is 40,644 frames.
    EXPECT_GE(decoded.pcm->Frames(), 44100u - 3 * 1152) << decoded.problem;
    // Later frames match the tone once the frames lost are allowed for (and
    // the odd frame the decoder may find in the debris).
    const auto output = decoded.pcm->Samples();
    // Both sizes count interleaved samples: a 10,000-frame window starting at frame 25,000.
    const size_t window = 2 * 10000;
    const size_t late = 2 * 25000;
    // Starts below any ratio the loop can find, so the first comparison replaces it.
    double best = -100;
    // Shifts go two samples at a time to keep left and right aligned, trying the tone from 1152
    // frames early to 3456 frames late, since frames may be lost or gained around the damage.
    for (size_t shift = 0; shift <= 2 * 4 * 1152; shift += 2) {
        best = std::max(best, soundtest::SignalToNoiseDb(
                                  std::span(tone).subspan(late - 2 * 1152 + shift, window),
                                  output.subspan(late, window)));
    }
    EXPECT_GT(best, 23);
}

} // namespace
