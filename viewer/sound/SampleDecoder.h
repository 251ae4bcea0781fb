#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "viewer/sound/SoundFormat.h"

namespace sound {

// Whether the codec's data decodes on its own, with no state carried from
// earlier data: uncompressed samples and ADPCM.
bool IsSelfContained(Codec codec);

// Decodes self-contained data to 16-bit samples at the data's own rate,
// interleaved: at most `maxFrames` frames, and no more than the data holds.
// Other codecs give no samples.
std::vector<int16_t> DecodeSamples(const SoundFormat& format, std::span<const uint8_t> data,
                                   std::size_t maxFrames);

// How many frames an ADPCM stream block holds. Its data ends in up to seven
// bits of padding, which may look like one more code; of the frame counts
// whose codes end in the last byte, the one nearest the stated average is
// taken.
std::size_t AdpcmBlockFrames(std::span<const uint8_t> block, int channels,
                             std::size_t statedFrames);

} // namespace sound
