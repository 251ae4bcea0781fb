#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sound {

// What starting a sound does when the sound is playing already.
enum class SyncRule : uint8_t {
    Always,     // start one more instance
    NoMultiple, // start only when no instance plays
    Stop,       // start nothing and stop every instance
};

// A point of a sound's volume envelope. Positions count 44.1 kHz samples
// from the start of the sound; levels run from 0 (silent) to 32768 (full).
struct EnvelopePoint {
    uint32_t position44 = 0;
    uint16_t leftLevel = 0;
    uint16_t rightLevel = 0;
    bool operator==(const EnvelopePoint&) const = default;
};

// How an event sound is started: the SOUNDINFO record's choices. Points are
// in 44.1 kHz samples whatever the sound's own rate.
struct StartOptions {
    SyncRule sync = SyncRule::Always;
    uint32_t inPoint44 = 0;
    std::optional<uint32_t> outPoint44; // the frame before which the sound ends
    uint16_t loopCount = 1;             // times played; 0 plays once as well
    std::vector<EnvelopePoint> envelope;
    bool operator==(const StartOptions&) const = default;
};

} // namespace sound
