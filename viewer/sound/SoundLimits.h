#pragma once

#include <cstddef>

#include "viewer/sound/SampleRate.h"

namespace sound {

// Everything the engine plays is mixed at CD rate in stereo.
inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;

// The longest sound we decode. A sample count or data that would decode to
// more is cut here, so a lying header cannot make us allocate more than
// about 100 MiB for one sound.
inline constexpr std::size_t kMaxSoundSeconds = 10 * 60;
inline constexpr std::size_t kMaxSoundFrames = kMaxSoundSeconds * kOutputRate;

// The most frames at `rate` that fit in the longest sound we accept.
inline constexpr std::size_t FramesWithinLimit(SampleRate rate) {
    return kMaxSoundSeconds * rate.HalfHertz() / 2;
}

// The most decoded sound one movie keeps at a time. Sounds that are not
// playing are dropped from the cache to make room, and decoded again when
// they start again.
inline constexpr std::size_t kMaxCachedFrames = 2 * kMaxSoundFrames;

// The most event sounds that play at once; starting another ends the oldest.
inline constexpr std::size_t kMaxVoices = 32;

} // namespace sound
