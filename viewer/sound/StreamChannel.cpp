#include "viewer/sound/StreamChannel.h"

#include <algorithm>

namespace sound {

void StreamChannel::Restart(std::size_t framesPerBlock) {
    m_framesPerBlock = framesPerBlock;
    Clear();
}

void StreamChannel::Clear() {
    m_samples.clear();
    m_readFrame = 0;
    m_waiting = true;
}

void StreamChannel::Queue(std::span<const int16_t> interleavedStereo) {
    m_samples.insert(m_samples.end(), interleavedStereo.begin(),
                     interleavedStereo.end() - interleavedStereo.size() % 2);
    // In step, the queue holds the frame just shown, the frame before it (the
    // margin the channel starts with) and what the audio side takes at once;
    // a frame and a pull more mean the sound has fallen behind.
    const std::size_t inStep = 2 * m_framesPerBlock + m_lastPullFrames;
    if (QueuedFrames() > inStep + m_framesPerBlock + m_lastPullFrames) {
        DropOldest(QueuedFrames() - inStep);
    }
}

void StreamChannel::DropOldest(std::size_t frames) {
    m_readFrame += frames;
    // Played frames are discarded once they are the larger part, which keeps
    // the cost of moving the rest down in proportion to what was played.
    if (m_readFrame * 2 >= m_samples.size() / 2) {
        m_samples.erase(m_samples.begin(), m_samples.begin() + 2 * m_readFrame);
        m_readFrame = 0;
    }
}

void StreamChannel::MixInto(std::span<int32_t> accumulator) {
    const std::size_t wanted = accumulator.size() / 2;
    m_lastPullFrames = wanted;
    if (m_waiting && QueuedFrames() < wanted + m_framesPerBlock) {
        return;
    }
    m_waiting = false;
    const std::size_t frames = std::min(wanted, QueuedFrames());
    const int16_t* source = m_samples.data() + 2 * m_readFrame;
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        accumulator[i] += source[i];
    }
    DropOldest(frames);
    if (frames < wanted) {
        m_waiting = true;
    }
}

} // namespace sound
