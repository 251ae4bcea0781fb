#pragma once

#include <cstdint>

#include "viewer/sound/SampleRate.h"

namespace sound {

// The four-bit compression field. Other values (the speech codecs) are kept
// as they come and refused when decoded.
enum class Codec : uint8_t {
    UncompressedNativeEndian = 0,
    Adpcm = 1,
    Mp3 = 2,
    UncompressedLittleEndian = 3,
};

enum class SampleSize : uint8_t { Bits8, Bits16 };
enum class ChannelLayout : uint8_t { Mono, Stereo };

// The format fields of DefineSound and of SoundStreamHead's stream part.
struct SoundFormat {
    Codec codec = Codec::UncompressedLittleEndian;
    uint8_t rateCode = 3; // 0 = 5.5 kHz, 1 = 11 kHz, 2 = 22 kHz, 3 = 44 kHz
    SampleSize sampleSize = SampleSize::Bits16;
    ChannelLayout channels = ChannelLayout::Stereo;

    // Both records pack the fields into one byte, the codec in the high four
    // bits, then the rate, the size bit and the type bit.
    static SoundFormat FromPackedByte(uint8_t packed);

    SampleRate Rate() const { return SampleRate::FromRateCode(rateCode); }
    int ChannelCount() const { return channels == ChannelLayout::Stereo ? 2 : 1; }
    bool operator==(const SoundFormat&) const = default;
};

} // namespace sound
