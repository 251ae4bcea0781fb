#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "viewer/sound/Resampler.h"
#include "viewer/sound/SampleRate.h"

namespace sound {

// Takes the MP3 decoder's frames to 44.1 kHz stereo output. It leaves out the
// leading samples the movie says to skip (counting `framesToSkip` down, which
// may outlast one call of the decoder when the first frames are slow to
// come), keeps at most `maxFrames` frames at
// the data's own rate, and never lets the output pass the longest sound we
// accept: the data's real rate may be far below the stated one.
class Mp3Collector {
public:
    Mp3Collector(Resampler& resampler, std::vector<int16_t>& output, std::size_t& framesToSkip,
                 std::size_t maxFrames);

    void operator()(std::span<const int16_t> samples, SampleRate rate, int channels);
    std::size_t KeptFrames() const { return m_keptFrames; }

private:
    Resampler& m_resampler;
    std::vector<int16_t>& m_output;
    std::size_t& m_framesToSkip;
    std::size_t m_maxFrames;
    std::size_t m_keptFrames = 0;
};

} // namespace sound
