#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "viewer/sound/SampleRate.h"

namespace sound {

// Converts 16-bit mono or stereo samples of any rate to 44.1 kHz stereo by
// linear interpolation. It keeps its place between calls, so a sound that
// arrives in pieces (stream blocks, decoder output) is converted without a
// seam: each output frame lies at an exact fraction of the input, counted
// from the first input frame.
class Resampler {
public:
    Resampler(SampleRate inputRate, int channels);

    // Appends the output frames the input so far allows. An output frame
    // that falls between two input frames waits for the second.
    void Push(std::span<const int16_t> interleaved, std::vector<int16_t>& output);
    // Appends the output frames owed at the end of the sound, holding the
    // last input frame.
    void Finish(std::vector<int16_t>& output);
    // For a source whose format may change half-way (an MP3 stream): when
    // the rate or channel count differs, finishes the piece so far and
    // starts a new one in the new format.
    void Reformat(SampleRate inputRate, int channels, std::vector<int16_t>& output);

    // How many output frames `inputFrames` become once finished.
    static uint64_t OutputFrames(uint64_t inputFrames, SampleRate inputRate);

private:
    using StereoFrame = std::array<int16_t, 2>;

    StereoFrame InputFrame(std::span<const int16_t> chunk, uint64_t chunkStart,
                           uint64_t index) const;
    void Emit(const StereoFrame& from, const StereoFrame& to, std::vector<int16_t>& output);

    uint32_t m_inputHalfHertz;
    int m_channels;
    uint64_t m_inputFrames = 0;
    StereoFrame m_lastFrame{};
    // The next output frame's place in the input: a whole frame index and a
    // remainder in 1/88200ths of an input frame.
    uint64_t m_index = 0;
    uint32_t m_remainder = 0;
};

} // namespace sound
