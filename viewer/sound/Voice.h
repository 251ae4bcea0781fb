#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "viewer/sound/Envelope.h"
#include "viewer/sound/PcmSound.h"
#include "viewer/sound/StartOptions.h"

namespace sound {

// One playing instance of an event sound: its stretch between the in and out
// points, played as many times as it loops, shaped by its envelope.
class Voice {
public:
    Voice(uint16_t soundId, std::shared_ptr<const PcmSound> sound, const StartOptions& options);

    uint16_t SoundId() const { return m_soundId; }
    bool Finished() const { return m_loopsLeft == 0; }

    // Adds the voice's next frames to `accumulator`, interleaved stereo, for
    // as long as it plays.
    void MixInto(std::span<int32_t> accumulator);

private:
    void AddRun(std::span<int32_t> accumulator, std::size_t frames);

    uint16_t m_soundId;
    std::shared_ptr<const PcmSound> m_sound;
    std::size_t m_begin;
    std::size_t m_end;
    std::size_t m_position;
    uint32_t m_loopsLeft;
    // Frames played since the start, across loops: the envelope's clock.
    uint64_t m_played = 0;
    Envelope m_envelope;
};

} // namespace sound
