#include "viewer/sound/StreamDecoder.h"

#include "viewer/sound/Mp3Collector.h"
#include "viewer/sound/Mp3Prefix.h"
#include "viewer/sound/SoundLimits.h"
#include "viewer/sound/UncompressedDecoder.h"
#include "viewer/swf/AdpcmDecoder.h"

#include <functional>

namespace sound {

namespace {

constexpr SampleRate kHighestMp3Rate = SampleRate::FromHertz(48000);

// A block holds one timeline frame's sound; a block that would decode to more
// than the longest sound we accept is cut there.
std::size_t SourceFramesWithinLimit(SampleRate rate) {
    return kMaxSoundSeconds * rate.HalfHertz() / 2;
}

bool IsPlayable(Codec codec) {
    return codec == Codec::UncompressedNativeEndian || codec == Codec::UncompressedLittleEndian ||
           codec == Codec::Adpcm || codec == Codec::Mp3;
}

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
    if (IsPlayable(m_format.codec)) {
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
    std::vector<int16_t> output;
    const std::size_t limit = SourceFramesWithinLimit(m_format.Rate());
    // An ADPCM block may end in padding bits that look like one more code;
    // the stated count leaves it out.
    const std::size_t adpcmFrames = m_samplesPerBlock > 0 ? m_samplesPerBlock : limit;
    switch (m_format.codec) {
    case Codec::UncompressedNativeEndian:
    case Codec::UncompressedLittleEndian:
        m_resampler.Push(
            DecodeUncompressed(block, m_format.sampleSize, m_format.ChannelCount(), limit), output);
        break;
    case Codec::Adpcm:
        m_resampler.Push(
            swf::DecodeAdpcm(block, m_format.ChannelCount(), static_cast<uint32_t>(adpcmFrames)),
            output);
        break;
    case Codec::Mp3:
        DecodeMp3Block(block, output);
        break;
    default:
        break;
    }
    m_fresh = false;
    return output;
}

void StreamDecoder::DecodeMp3Block(std::span<const uint8_t> block, std::vector<int16_t>& output) {
    const Mp3Prefix prefix = Mp3Prefix::Read(block, Mp3Prefix::Kind::StreamBlock);
    const std::size_t limit = SourceFramesWithinLimit(kHighestMp3Rate);
    if (m_fresh) {
        m_mp3FramesToSkip = prefix.SamplesToSkip();
    }
    Mp3Collector collector(m_resampler, output, m_mp3FramesToSkip, limit);
    m_mp3->Decode(prefix.frames, limit, std::ref(collector));
}

} // namespace sound
