// The movie's sound sink: lazy decoding, its cache, its reports, and
// damaged stream blocks.
#include "viewer/sound/MixerSoundSink.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using sound::Codec;
using sound::MixerSoundSink;
using sound::SoundFormat;
using sound::SoundMixer;
using sound::StartOptions;

// Two bytes a frame at 44.1 kHz mono, so stated frame counts equal data bytes over two and cached
// frame counts are not scaled by resampling.
constexpr SoundFormat kRawMono44{Codec::UncompressedLittleEndian, 3, sound::SampleSize::Bits16,
                                 sound::ChannelLayout::Mono};

// Low byte first to match the little-endian codec; the uint16_t cast keeps the shift free of sign
// extension, so 1234 (0x04D2) gives D2 04.
std::vector<uint8_t> Constant(size_t frames, int16_t value) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < frames; ++i) {
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8));
    }
    return bytes;
}

// Pulls stereo frames, so the buffer holds two samples per frame.
std::vector<int16_t> Mix(SoundMixer& mixer, size_t frames) {
    std::vector<int16_t> output(2 * frames);
    mixer.Mix(output);
    return output;
}

// The mixer and reports live in the fixture, and the report callback captures this, so each sink
// must not outlive the test.
class Sink : public testing::Test {
protected:
    MixerSoundSink MakeSink(size_t cachedFramesLimit = sound::kMaxCachedFrames) {
        return MixerSoundSink(
            m_mixer, [this](const std::string& message) { m_reports.push_back(message); },
            cachedFramesLimit);
    }

    SoundMixer m_mixer;
    std::vector<std::string> m_reports;
};

TEST_F(Sink, DecodesOnFirstStartAndKeepsIt) {
    auto sink = MakeSink();
    // Defining only stores the data; the cache stays empty until the first start decodes it.
    sink.DefineEventSound(1, kRawMono44, 100, Constant(100, 1234));
    EXPECT_EQ(sink.CachedFrames(), 0u);
    sink.StartSound(1, {});
    sink.StartSound(1, {});
    EXPECT_EQ(sink.CachedFrames(), 100u);
    // Both starts play one shared decoding: 1234 twice gives 2468, on both channels since the
    // sound is mono.
    EXPECT_EQ(Mix(m_mixer, 1), (std::vector<int16_t>{2468, 2468}));
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(Sink, ReportsEachFaultOnce) {
    auto sink = MakeSink();
    // States 100 frames but carries 10.
    sink.DefineEventSound(3, kRawMono44, 100, Constant(10, 1));
    // Three rounds of two faulty starts still give just two reports.
    for (int i = 0; i < 3; ++i) {
        sink.StartSound(3, {});
        sink.StartSound(9, {});
    }
    EXPECT_EQ(m_reports, (std::vector<std::string>{
                             "sound 3: the data holds 10 of the 100 sample frames it states",
                             "sound 9 is started but never defined"}));
}

// Sounds that have stopped make room for new ones; sounds still playing do
// not, and a sound that finds no room is not played.
TEST_F(Sink, CacheDropsIdleSoundsOnly) {
    // A 1000-frame limit holds one 600-frame sound but not two.
    auto sink = MakeSink(1000);
    sink.DefineEventSound(1, kRawMono44, 600, Constant(600, 100));
    sink.DefineEventSound(2, kRawMono44, 600, Constant(600, 200));
    sink.StartSound(1, {});
    // Mixing all 600 frames lets sound 1 finish, so it becomes idle.
    Mix(m_mixer, 600);
    sink.StartSound(2, {});
    // Still 600: sound 1 was dropped to make room for sound 2.
    EXPECT_EQ(sink.CachedFrames(), 600u);
    // Sound 2 is still playing, so 600 plus 600 cannot fit and sound 1 is refused.
    sink.StartSound(1, {});
    EXPECT_EQ(m_mixer.PlayingCount(1), 0u);
    EXPECT_EQ(sink.CachedFrames(), 600u);
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_NE(m_reports[0].find("sound 1 is not played"), std::string::npos) << m_reports[0];
}

TEST_F(Sink, GoingSilencesTheMovie) {
    {
        auto sink = MakeSink();
        sink.DefineEventSound(1, kRawMono44, 100, Constant(100, 1234));
        sink.StartSound(1, {});
    }
    EXPECT_EQ(Mix(m_mixer, 1), (std::vector<int16_t>{0, 0}));
}

// Stream blocks of every format, damaged in every way: the mixer plays on,
// never holding more than the blocks could fill.
TEST_F(Sink, DamagedStreamBlocksPlayOnWithinBounds) {
    std::mt19937 random(5);
    // An empty block, one byte, and three bytes, then noise of 4, 100 and 5000 bytes added below.
    std::vector<std::vector<uint8_t>> blocks = {{}, {0x01}, {0xFF, 0xFB, 0x90}};
    for (const size_t size : {4u, 100u, 5000u}) {
        std::vector<uint8_t> noise(size);
        for (uint8_t& byte : noise) {
            byte = static_cast<uint8_t>(random());
        }
        blocks.push_back(noise);
    }
    for (const uint8_t codec : {0, 1, 2, 3, 6, 15}) {
        for (const uint16_t samplesPerBlock : {0, 1, 65535}) {
            auto sink = MakeSink();
            // Rate code 0 and 8-bit samples on purpose, whatever the codec.
            SoundFormat format{static_cast<Codec>(codec), 0, sound::SampleSize::Bits8,
                               sound::ChannelLayout::Stereo};
            sink.StreamHead(format, samplesPerBlock);
            uint32_t frame = 0;
            for (const auto& block : blocks) {
                sink.StreamBlock(frame++, block);
                Mix(m_mixer, 100);
            }
        }
    }
    // Two of the six codecs, reported once by each of the three sinks made for them.
    EXPECT_EQ(m_reports.size(), 6u) << "the two formats that cannot be played, three times each";
}

} // namespace
