#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "viewer/sound/SoundFormat.h"
#include "viewer/sound/StartOptions.h"

namespace sound {

// Where the timeline sends a movie's sound tags as it plays. The calls carry
// the tags' fields and data as stored, so the timeline needs to know nothing
// of decoding or mixing, and tests can stand in a recorder.
class SoundSink {
public:
    virtual ~SoundSink() = default;

    // DefineSound: an event sound, decoded when it first starts.
    virtual void DefineEventSound(uint16_t soundId, const SoundFormat& format, uint32_t sampleCount,
                                  std::vector<uint8_t> data) = 0;
    // StartSound, and the sounds of button transitions. SOUNDINFO's SyncStop
    // maps to SyncRule::Stop, SyncNoMultiple to SyncRule::NoMultiple. Removing
    // a sound's character from the display list does not stop the sound.
    virtual void StartSound(uint16_t soundId, const StartOptions& options) = 0;
    // SoundStreamHead and SoundStreamHead2: the format of the stream blocks
    // that follow, and how many samples a block holds on average.
    virtual void StreamHead(const SoundFormat& format, uint16_t samplesPerBlock) = 0;
    // SoundStreamBlock, with the number of the frame that holds it. A block
    // that does not follow the last one marks a jump of the timeline.
    virtual void StreamBlock(uint32_t frame, std::span<const uint8_t> data) = 0;
    // The timeline went to `frame` by a jump rather than by playing on.
    virtual void Seek(uint32_t frame) = 0;
    virtual void StopAll() = 0;
};

} // namespace sound
