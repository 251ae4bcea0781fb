#include "viewer/sound/PcmSound.h"

#include <utility>

namespace sound {

PcmSound::PcmSound(std::vector<int16_t> interleavedStereo)
    : m_samples(std::move(interleavedStereo)) {
    // A stray half frame would shift every later frame between the channels.
    if (m_samples.size() % 2 != 0) {
        m_samples.pop_back();
    }
}

} // namespace sound
