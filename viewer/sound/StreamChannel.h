#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sound {

// The movie's stream sound between the timeline, which hands over one
// frame's sound at a time, and the audio side, which pulls at its own pace.
// It keeps the two in step: after a restart or a run dry it waits until it
// holds a frame's sound more than one pull takes, a margin that absorbs the
// jitter of both clocks, so that sound follows the pictures about a frame
// (and a pull) late without gaps. Sound that falls further behind is
// dropped; when the timeline is late, the channel plays silence rather than
// stretch the sound.
class StreamChannel {
public:
    // Forgets what is queued; blocks from here on hold `framesPerBlock`
    // frames on average.
    void Restart(std::size_t framesPerBlock);
    // Forgets what is queued; the blocks keep their size.
    void Clear();
    void Queue(std::span<const int16_t> interleavedStereo);
    // Adds the queued frames to `accumulator`, interleaved stereo.
    void MixInto(std::span<int32_t> accumulator);

    std::size_t QueuedFrames() const { return m_samples.size() / 2 - m_readFrame; }

private:
    void DropOldest(std::size_t frames);

    std::vector<int16_t> m_samples;
    std::size_t m_readFrame = 0;
    std::size_t m_framesPerBlock = 0;
    std::size_t m_lastPullFrames = 0;
    bool m_waiting = true;
};

} // namespace sound
