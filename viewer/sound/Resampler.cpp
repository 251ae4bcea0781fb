/*
 * Resamples by walking a fixed-point position through the input: a whole frame index plus a
 * remainder in half-hertz units of the output rate. Each output frame interpolates between the
 * input frames around that position, then moves it on by the input rate in half hertz. The frame
 * before each chunk is carried over, so chunks join without a seam.
 */
#include "viewer/sound/Resampler.h"

#include "viewer/sound/SoundLimits.h"

namespace sound {

namespace {
// The denominator of the remainder.
constexpr uint32_t kOutputHalfHertz = 2 * kOutputRate;
} // namespace

Resampler::Resampler(SampleRate inputRate, int channels)
    : m_inputHalfHertz(inputRate.HalfHertz()), m_channels(channels == 2 ? 2 : 1) {}

void Resampler::Reformat(SampleRate inputRate, int channels, std::vector<int16_t>& output) {
    const Resampler next(inputRate, channels);
    // An unchanged format keeps the running position, so the sound continues without a seam.
    if (next.m_inputHalfHertz != m_inputHalfHertz || next.m_channels != m_channels) {
        Finish(output);
        *this = next;
    }
}

uint64_t Resampler::OutputFrames(uint64_t inputFrames, SampleRate inputRate) {
    const uint64_t halfHertz = inputRate.HalfHertz();
    // Rounds up, matching the frames Finish leaves once the position passes the last input frame.
    return (inputFrames * kOutputHalfHertz + halfHertz - 1) / halfHertz;
}

Resampler::StereoFrame Resampler::InputFrame(std::span<const int16_t> chunk, uint64_t chunkStart,
                                             uint64_t index) const {
    if (index < chunkStart) {
        return m_lastFrame; // the frame before the chunk, carried from the last call
    }
    const auto first = static_cast<size_t>(index - chunkStart) * static_cast<size_t>(m_channels);
    // For mono both picks land on the same sample, copying it to both channels.
    return {chunk[first], chunk[first + static_cast<size_t>(m_channels) - 1]};
}

void Resampler::Emit(const StereoFrame& from, const StereoFrame& to, std::vector<int16_t>& output) {
    for (size_t channel = 0; channel < 2; ++channel) {
        const int64_t difference = int64_t{to[channel]} - from[channel];
        output.push_back(
            static_cast<int16_t>(from[channel] + difference * m_remainder / kOutputHalfHertz));
    }
    // An input at a quarter of the output rate advances the position a quarter frame per output
    // frame.
    m_remainder += m_inputHalfHertz;
    while (m_remainder >= kOutputHalfHertz) {
        m_remainder -= kOutputHalfHertz;
        ++m_index;
    }
}

void Resampler::Push(std::span<const int16_t> interleaved, std::vector<int16_t>& output) {
    const uint64_t chunkStart = m_inputFrames;
    const size_t chunkFrames = interleaved.size() / static_cast<size_t>(m_channels);
    m_inputFrames += chunkFrames;
    // An output frame on an input frame needs only that frame; one between
    // two needs the second as well.
    while (m_index + (m_remainder == 0 ? 0 : 1) < m_inputFrames) {
        const StereoFrame from = InputFrame(interleaved, chunkStart, m_index);
        const StereoFrame to =
            m_remainder == 0 ? from : InputFrame(interleaved, chunkStart, m_index + 1);
        Emit(from, to, output);
    }
    if (chunkFrames > 0) {
        // Kept for the next chunk, whose first output frames may need the frame before it.
        m_lastFrame = InputFrame(interleaved, chunkStart, m_inputFrames - 1);
    }
}

void Resampler::Finish(std::vector<int16_t>& output) {
    // Holds the last frame for the outputs still owed; with no input at all it appends nothing.
    while (m_index < m_inputFrames) {
        Emit(m_lastFrame, m_lastFrame, output);
    }
}

} // namespace sound
