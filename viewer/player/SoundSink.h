#pragma once

#include "viewer/swf/Sound.h"

#include <cstdint>
#include <span>

namespace player {

// Where the timeline sends its sounds. The player calls it at the moments the
// movie asks for (StartSound tags, button transitions, the stream block of
// each frame, jumps); a mixer behind it decodes and plays. Sound data spans
// point into the movie and stay valid while the movie is loaded.
class SoundSink {
public:
    virtual ~SoundSink() = default;

    // A movie is loaded: the sounds of an earlier movie are forgotten, since
    // the new one may use the same identifiers for other sounds.
    virtual void MovieLoaded() = 0;
    // An event sound starts: a StartSound tag or a button's sound.
    virtual void StartSound(const swf::SoundDefinition& sound, const swf::SoundInfo& info) = 0;
    // A StartSound with the stop flag: every instance of the sound stops.
    virtual void StopSound(uint16_t soundId) = 0;
    // The main timeline's stream format (SoundStreamHead or SoundStreamHead2).
    virtual void StreamHead(const swf::SoundStreamHead& head) = 0;
    // The stream data of a main-timeline frame as the frame is shown.
    virtual void StreamBlock(uint32_t frame, std::span<const uint8_t> block) = 0;
    // A jump, a stop-sounds action or an unload: every sound stops.
    virtual void StopAll() = 0;
};

} // namespace player
