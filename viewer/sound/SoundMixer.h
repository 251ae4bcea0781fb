#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "viewer/sound/PcmSound.h"
#include "viewer/sound/StartOptions.h"
#include "viewer/sound/StreamChannel.h"
#include "viewer/sound/Voice.h"

namespace sound {

// Mixes the playing event sounds and the stream sound into 16-bit stereo at
// 44.1 kHz. The audio side pulls with Mix() from its own thread while the
// interface thread starts and stops sounds and feeds the stream; one lock
// keeps them apart. The sum saturates at the 16-bit range instead of
// wrapping round, which would turn loud passages into crackle.
class SoundMixer {
public:
    // Starts `sound` under `soundId` as `options` say, or stops it.
    void Start(uint16_t soundId, std::shared_ptr<const PcmSound> sound,
               const StartOptions& options);
    void Stop(uint16_t soundId);
    // Stops every event sound and the stream.
    void StopAll();
    std::size_t PlayingCount(uint16_t soundId) const;

    // Empties the stream; blocks that follow hold `framesPerBlock` on average.
    void RestartStream(std::size_t framesPerBlock);
    void QueueStream(std::span<const int16_t> interleavedStereo);

    void Mix(std::span<int16_t> interleavedStereo);

private:
    void StopLocked(uint16_t soundId);
    std::size_t PlayingCountLocked(uint16_t soundId) const;

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    StreamChannel m_stream;
    std::vector<int32_t> m_accumulator;
};

} // namespace sound
