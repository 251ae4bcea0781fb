#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "viewer/sound/PcmSound.h"
#include "viewer/sound/SoundFormat.h"

namespace sound {

// An event sound decoded for mixing. A damaged or short sound still plays as
// far as its data goes; `problem` then says what was wrong with it, and is
// empty for a sound that was whole.
struct DecodedSound {
    std::shared_ptr<const PcmSound> pcm;
    std::string problem;
};

// Decodes a DefineSound's data: `sampleCount` frames at the format's rate,
// of which no more than the data holds and no more than the longest sound we
// accept. MP3 data starts with the number of leading samples to skip.
DecodedSound DecodeEventSound(const SoundFormat& format, uint32_t sampleCount,
                              std::span<const uint8_t> data);

} // namespace sound
