#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sound {

// The fields in front of a movie's MP3 frames: a stream block first states
// how many samples it holds; both kinds then state how many leading samples
// of the first frame belong before the sound (or before the block's frame).
struct Mp3Prefix {
    enum class Kind { EventSound, StreamBlock };

    // Data too short for its prefix has no frames and nothing to skip.
    static Mp3Prefix Read(std::span<const uint8_t> data, Kind kind);

    std::size_t SamplesToSkip() const { return seekSamples > 0 ? std::size_t(seekSamples) : 0; }

    uint16_t sampleCount = 0; // stream blocks only
    int16_t seekSamples = 0;
    std::span<const uint8_t> frames;
};

} // namespace sound
