#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "viewer/sound/Mp3Decoder.h"
#include "viewer/sound/Resampler.h"
#include "viewer/sound/SoundFormat.h"

namespace sound {

// Decodes a movie's stream sound block by block, as the timeline reaches
// each frame, to 44.1 kHz stereo. Its state runs across blocks: the
// resampler's place, and for MP3 the decoder, whose frames draw on bits of
// the frames before. When the timeline jumps, Restart() drops that state so
// the next block starts clean.
class StreamDecoder {
public:
    StreamDecoder(const SoundFormat& format, uint16_t samplesPerBlock);

    // A problem with the format itself, or empty when it can be played.
    std::string FormatProblem() const;
    // The output frames a block holds on average: one timeline frame's sound.
    std::size_t FramesPerBlock() const { return m_framesPerBlock; }

    std::vector<int16_t> DecodeBlock(std::span<const uint8_t> block);
    void Restart();

private:
    void DecodeMp3Block(std::span<const uint8_t> block, std::vector<int16_t>& output);

    SoundFormat m_format;
    uint16_t m_samplesPerBlock;
    std::size_t m_framesPerBlock;
    Resampler m_resampler;
    std::unique_ptr<Mp3Decoder> m_mp3;
    // The first block after a (re)start skips the leading MP3 samples that
    // belong to the frame before it.
    bool m_fresh = true;
    std::size_t m_mp3FramesToSkip = 0;
};

} // namespace sound
