#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sound {

// A decoded sound ready for mixing: 16-bit stereo frames at 44.1 kHz,
// interleaved left then right. It never changes once made, so voices on the
// audio thread share it with the cache on the interface thread.
class PcmSound {
public:
    explicit PcmSound(std::vector<int16_t> interleavedStereo);

    std::span<const int16_t> Samples() const { return m_samples; }
    std::size_t Frames() const { return m_samples.size() / 2; }

private:
    std::vector<int16_t> m_samples;
};

} // namespace sound
