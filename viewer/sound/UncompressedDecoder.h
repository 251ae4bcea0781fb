#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "viewer/sound/SoundFormat.h"

namespace sound {

// Uncompressed samples to 16-bit, interleaved as stored: 8-bit samples are
// unsigned, 16-bit ones little-endian. The format's "native-endian" variant is
// read as little-endian too, since every machine that wrote it was.
// Decoding stops after `maxFrames` frames or at the last whole frame of the
// data, whichever comes first.
std::vector<int16_t> DecodeUncompressed(std::span<const uint8_t> data, SampleSize size,
                                        int channels, std::size_t maxFrames);

} // namespace sound
