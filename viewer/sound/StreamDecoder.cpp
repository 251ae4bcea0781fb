/*
 * Holds the stream's format, a resampler and, for MP3 only, a decoder, and turns each block into
 * resampled output. Uncompressed and ADPCM blocks go through DecodeSamples, and MP3 blocks go
 * through a prefix reader and a collector that feeds the resampler. Restart resets the resampler
 * and the MP3 decoder and marks the next block fresh.
 */
#include "viewer/sound/StreamDecoder.h"

#include "viewer/sound/Mp3Collector.h"
#include "viewer/sound/Mp3Prefix.h"
#include "viewer/sound/SampleDecoder.h"
#include "viewer/sound/SoundLimits.h"

#include <functional>

namespace sound {

namespace {

// MP3 output is capped at ten minutes at 48 kHz: 600 * 96000 / 2 = 28,800,000 frames.
constexpr SampleRate kHighestMp3Rate = SampleRate::FromHertz(48000);

} // namespace

StreamDecoder::StreamDecoder(const SoundFormat& format, uint16_t samplesPerBlock)
    : m_format(format), m_samplesPerBlock(samplesPerBlock),
      m_framesPerBlock(Resampler::OutputFrames(samplesPerBlock, format.Rate())),
      m_resampler(format.Rate(), format.ChannelCount()) {
    if (format.codec == Codec::Mp3) {
        m_mp3 = std::make_unique<Mp3Decoder>();
    }
}

std::string StreamDecoder::FormatProblem() const {
    // MP3 counts as playable though it is not self-contained. Any other codec gets a message
    // naming its numeric value.
    if (IsSelfContained(m_format.codec) || m_format.codec == Codec::Mp3) {
        return {};
    }
    return "stream sound format " + std::to_string(static_cast<int>(m_format.codec)) +
           " cannot be played";
}

void StreamDecoder::Restart() {
    m_resampler = Resampler(m_format.Rate(), m_format.ChannelCount());
    if (m_mp3) {
        m_mp3->Restart();
    }
    m_fresh = true;
    m_mp3FramesToSkip = 0;
}

std::vector<int16_t> StreamDecoder::DecodeBlock(std::span<const uint8_t> block) {
    // A block holds one timeline frame's sound; a block that would decode to
    // more than the longest sound we accept is cut there.
    std::vector<int16_t> output;
    if (m_format.codec == Codec::Mp3) {
        DecodeMp3Block(block, output);
    } else if (IsSelfContained(m_format.codec)) {
        // ADPCM blocks take their frame count from the block size, since padding could pass for
        // one more code. Uncompressed blocks stop at the data's end or the ten-minute limit, e.g.
        // 600 * 11025 / 2 = 3,307,500 frames at 5.5 kHz.
        const std::size_t frames =
            m_format.codec == Codec::Adpcm
                ? AdpcmBlockFrames(block, m_format.ChannelCount(), m_samplesPerBlock)
                : FramesWithinLimit(m_format.Rate());
        m_resampler.Push(DecodeSamples(m_format, block, frames), output);
    }
    // Cleared after every block, so only the first block after construction or Restart counts as
    // fresh.
    m_fresh = false;
    return output;
}

void StreamDecoder::DecodeMp3Block(std::span<const uint8_t> block, std::vector<int16_t>& output) {
    const Mp3Prefix prefix = Mp3Prefix::Read(block, Mp3Prefix::Kind::StreamBlock);
    const std::size_t limit = FramesWithinLimit(kHighestMp3Rate);
    // The skip count is read from the prefix only on a fresh block. Otherwise the member keeps the
    // value left by earlier blocks.
    if (m_fresh) {
        m_mp3FramesToSkip = prefix.SamplesToSkip();
    }
    Mp3Collector collector(m_resampler, output, m_mp3FramesToSkip, limit);
    m_mp3->Decode(prefix.frames, limit, std::ref(collector));
}

} // namespace sound
