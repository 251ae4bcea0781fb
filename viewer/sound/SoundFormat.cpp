/*
 * Splits the packed format byte of the sound records into codec, rate code, sample size and
 * channel layout.
 */
#include "viewer/sound/SoundFormat.h"

namespace sound {

SoundFormat SoundFormat::FromPackedByte(uint8_t packed) {
    SoundFormat format;
    // All sixteen codec values are kept as they are, named or not.
    format.codec = static_cast<Codec>(packed >> 4);
    format.rateCode = static_cast<uint8_t>((packed >> 2) & 3);
    format.sampleSize = (packed & 2) ? SampleSize::Bits16 : SampleSize::Bits8;
    format.channels = (packed & 1) ? ChannelLayout::Stereo : ChannelLayout::Mono;
    return format;
}

} // namespace sound
