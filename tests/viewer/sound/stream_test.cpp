// The stream sound kept in step with the timeline through a movie's sink.
#include "viewer/sound/MixerSoundSink.h"

#include "SoundSignals.h"
#include "viewer/sound/SampleDecoder.h"
#include "viewer/sound/StreamDecoder.h"
#include "writer/sound/AdpcmEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

using sound::MixerSoundSink;
using sound::SoundFormat;
using sound::SoundMixer;

constexpr uint16_t kFramesPerBlock = 441; // 100 frames a second at 44.1 kHz
constexpr SoundFormat kRawStereo44{};

// A block of the stream whose every sample tells which frame it belongs to.
std::vector<uint8_t> Block(uint32_t frame) {
    const auto value = static_cast<uint16_t>(1000 + frame);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 2 * kFramesPerBlock; ++i) {
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
    }
    return bytes;
}

// The frames of the timeline that one pull of the audio side plays, by the
// value of each output frame's left sample; 0 for silence.
std::vector<int> Pull(SoundMixer& mixer, size_t frames = kFramesPerBlock) {
    std::vector<int16_t> output(2 * frames);
    mixer.Mix(output);
    std::vector<int> timelineFrames;
    for (size_t i = 0; i < frames; ++i) {
        timelineFrames.push_back(output[2 * i] == 0 ? 0 : output[2 * i] - 1000);
    }
    return timelineFrames;
}

std::vector<int> All(int timelineFrame, size_t frames = kFramesPerBlock) {
    return std::vector<int>(frames, timelineFrame);
}

class StreamSync : public testing::Test {
protected:
    StreamSync() { m_sink.StreamHead(kRawStereo44, kFramesPerBlock); }

    void Play(uint32_t frame) { m_sink.StreamBlock(frame, Block(frame)); }

    SoundMixer m_mixer;
    MixerSoundSink m_sink{m_mixer};
};

// The stream starts with a frame in hand, then each frame's sound follows it
// a frame late.
TEST_F(StreamSync, EachFramePlaysItsBlockAFrameLate) {
    Play(1);
    EXPECT_EQ(Pull(m_mixer), All(0));
    for (uint32_t frame = 2; frame <= 6; ++frame) {
        Play(frame);
        EXPECT_EQ(Pull(m_mixer), All(static_cast<int>(frame) - 1));
    }
}

// Pictures running ahead of the sound: what falls more than a frame behind
// is dropped, the rest plays in order.
TEST_F(StreamSync, SoundFallingBehindIsDropped) {
    for (uint32_t frame = 1; frame <= 10; ++frame) {
        Play(frame);
    }
    EXPECT_EQ(Pull(m_mixer), All(9));
    EXPECT_EQ(Pull(m_mixer), All(10));
}

// A late timeline: silence while nothing has come, then the stream starts
// again with a frame in hand, the late frames whole.
TEST_F(StreamSync, LateTimelineGivesSilenceNotAStretch) {
    Play(1);
    Play(2);
    EXPECT_EQ(Pull(m_mixer), All(1));
    EXPECT_EQ(Pull(m_mixer), All(2));
    EXPECT_EQ(Pull(m_mixer), All(0));
    Play(3);
    EXPECT_EQ(Pull(m_mixer), All(0));
    Play(4);
    EXPECT_EQ(Pull(m_mixer), All(3));
}

// Sound queued before a jump never plays after it, whether the timeline says
// so or only the frame numbers show it.
TEST_F(StreamSync, JumpsRestartTheStream) {
    Play(1);
    Play(2);
    m_sink.Seek(40);
    Play(40);
    EXPECT_EQ(Pull(m_mixer), All(0));
    Play(41);
    EXPECT_EQ(Pull(m_mixer), All(40));
    Play(5); // looped back without a word
    EXPECT_EQ(Pull(m_mixer), All(0));
    Play(6);
    EXPECT_EQ(Pull(m_mixer), All(5));
}

// With pulls larger than a frame, the stream waits for a pull and a frame
// before it starts, rather than leave gaps inside the sound.
TEST_F(StreamSync, StartWaitsForAPullAndAFrame) {
    Play(1);
    EXPECT_EQ(Pull(m_mixer, 600), All(0, 600));
    Play(2);
    EXPECT_EQ(Pull(m_mixer, 600), All(0, 600));
    Play(3);
    auto expected = All(1);
    expected.resize(600, 2);
    EXPECT_EQ(Pull(m_mixer, 600), expected);
}

// Timeline and audio device on one clock, the device pulling pieces of its
// own size and the timeline showing each frame up to a quarter frame early or
// late: once started, the stream plays every frame's sound in order, with no
// gap and nothing dropped, and lags the pictures by less than a frame plus a
// pull.
TEST(StreamSteadyPlay, EveryFrameInOrderWhateverThePull) {
    constexpr size_t kFrames = 100;
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> jitter(0, kFramesPerBlock / 2);
    std::vector<size_t> showAt;
    for (size_t frame = 0; frame < kFrames; ++frame) {
        showAt.push_back(frame * kFramesPerBlock + jitter(random));
    }
    for (const size_t pullFrames : {300u, 441u, 1024u, 2048u}) {
        SoundMixer mixer;
        MixerSoundSink sink(mixer);
        sink.StreamHead(kRawStereo44, kFramesPerBlock);
        std::vector<int> played;
        uint32_t shown = 0;
        for (size_t clock = 0; clock < kFrames * kFramesPerBlock; ++clock) {
            if (shown < kFrames && showAt[shown] == clock) {
                sink.StreamBlock(shown, Block(shown));
                ++shown;
            }
            if (clock % pullFrames == 0) {
                const auto pull = Pull(mixer, pullFrames);
                played.insert(played.end(), pull.begin(), pull.end());
                const auto lag = static_cast<int>(shown) - 1 - pull.back();
                EXPECT_LE(lag, 1 + static_cast<int>(pullFrames / kFramesPerBlock))
                    << "pulls of " << pullFrames << ", clock " << clock;
            }
        }
        // Frame 0 is heard as silence, so the sound is known from frame 1 on.
        const auto start = std::find(played.begin(), played.end(), 1);
        ASSERT_NE(start, played.end()) << "pulls of " << pullFrames;
        std::vector<int> expected;
        for (int frame = 1; expected.size() < static_cast<size_t>(played.end() - start); ++frame) {
            expected.insert(expected.end(), kFramesPerBlock, frame);
        }
        expected.resize(static_cast<size_t>(played.end() - start));
        EXPECT_EQ(std::vector<int>(start, played.end()), expected) << "pulls of " << pullFrames;
    }
}

// MP3 frames draw on bits of the frames before them, so one decoder must
// run across the blocks: played block by block, the stream matches the tone
// it encodes. After a restart it recovers within a few blocks.
TEST(Mp3Stream, DecodesAcrossBlocks) {
    constexpr int kRate = 44100;
    constexpr uint16_t kSamplesPerFrame = 1152;
    const std::array<double, 2> tones = {440, 1000};
    const auto tone = soundtest::Tone(kRate, kRate, tones, 0.5);
    const auto mp3 = soundtest::EncodeMp3(tone, 2, kRate, 320);
    const auto frames = soundtest::SplitMp3Frames(mp3.frames);
    ASSERT_GT(frames.size(), 30u);

    SoundFormat format;
    format.codec = sound::Codec::Mp3;
    sound::StreamDecoder decoder(format, kSamplesPerFrame);
    std::vector<int16_t> output;
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto seek = static_cast<int16_t>(i == 0 ? soundtest::LeadingSamples(mp3) : 0);
        const auto block =
            decoder.DecodeBlock(soundtest::StreamBlock(kSamplesPerFrame, seek, frames[i]));
        output.insert(output.end(), block.begin(), block.end());
    }
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_GT(soundtest::MatchLevel(soundtest::Channel(tone, channel),
                                        soundtest::Channel(output, channel))
                      .snrDb,
                  60)
            << "channel " << channel;
    }

    decoder.Restart();
    std::vector<int16_t> restarted;
    for (size_t i = 20; i < 30; ++i) {
        const auto block =
            decoder.DecodeBlock(soundtest::StreamBlock(kSamplesPerFrame, 0, frames[i]));
        restarted.insert(restarted.end(), block.begin(), block.end());
    }
    // Frame 20 starts that many samples into the tone, the decoder's lead
    // included. The first frame after a restart lacks the bits it borrows
    // from the one before and comes out silent; by the third the stream is
    // back on the tone, in its place.
    const size_t start =
        20 * kSamplesPerFrame - static_cast<size_t>(soundtest::LeadingSamples(mp3));
    const size_t settled = 3 * kSamplesPerFrame;
    for (int channel = 0; channel < 2; ++channel) {
        const auto expected = soundtest::Channel(tone, channel);
        const auto actual = soundtest::Channel(restarted, channel);
        EXPECT_GT(soundtest::MatchLevel(std::span(expected).subspan(start + settled),
                                        std::span(actual).subspan(settled))
                      .snrDb,
                  60)
            << "channel " << channel;
    }
}

std::vector<uint8_t> AdpcmBlock(std::span<const int16_t> samples, int channels,
                                std::vector<int16_t>* predicted = nullptr) {
    quillot::AdpcmEncoder encoder(channels, predicted);
    encoder.Encode(samples);
    return encoder.Finish().Flatten();
}

// A block's padding may look like one more code; the frames it holds are
// found from its size, with the stated average to settle what the size
// leaves open.
TEST(AdpcmStream, BlocksHoldTheFramesEncoded) {
    struct Case {
        int channels;
        size_t frames;
        size_t stated;
    };
    for (const Case& block :
         {Case{1, 1838, 1837}, Case{1, 1836, 1837}, Case{1, 1837, 1837}, Case{2, 100, 1837},
          Case{2, 1837, 0}, Case{1, 4097, 4097}, Case{1, 1, 1837}}) {
        const std::vector<int16_t> samples(block.frames * static_cast<size_t>(block.channels), 0);
        EXPECT_EQ(sound::AdpcmBlockFrames(AdpcmBlock(samples, block.channels), block.channels,
                                          block.stated),
                  block.frames)
            << block.channels << " channel(s), " << block.frames << " frames, " << block.stated
            << " stated";
    }
}

// Blocks of a little more and a little less than the stated average play as
// one seamless sound: every second output frame at 22 kHz is an input frame
// as the encoder predicted it.
TEST(AdpcmStream, BlocksJoinIntoTheEncodedSound) {
    const std::array<double, 1> tone = {300};
    SoundFormat format;
    format.codec = sound::Codec::Adpcm;
    format.rateCode = 2;
    format.channels = sound::ChannelLayout::Mono;
    sound::StreamDecoder decoder(format, 1837);
    std::vector<int16_t> predicted;
    std::vector<int16_t> output;
    for (const size_t frames : {1837u, 1838u, 1837u, 1838u, 1836u}) {
        std::vector<int16_t> blockPrediction;
        const auto samples = soundtest::Tone(frames, 22050, tone, 0.7);
        const auto block = decoder.DecodeBlock(AdpcmBlock(samples, 1, &blockPrediction));
        predicted.insert(predicted.end(), blockPrediction.begin(), blockPrediction.end());
        output.insert(output.end(), block.begin(), block.end());
    }
    ASSERT_GE(output.size(), 4 * (predicted.size() - 1));
    for (size_t i = 0; i + 1 < predicted.size(); ++i) {
        ASSERT_EQ(output[4 * i], predicted[i]) << "frame " << i;
    }
}

} // namespace
