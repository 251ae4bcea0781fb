#pragma once

#include <cstdint>

namespace sound {

// A sample rate in half hertz, so that the format's 5.5 kHz (5512.5 Hz, an
// eighth of 44.1 kHz) is exact and conversions to 44.1 kHz never drift.
class SampleRate {
public:
    static constexpr SampleRate FromHertz(uint32_t hertz) { return SampleRate(hertz * 2); }
    // The two-bit rate field of the sound records: 5.5, 11, 22 or 44 kHz.
    static constexpr SampleRate FromRateCode(uint8_t rateCode) {
        return SampleRate(uint32_t{11025} << (rateCode & 3));
    }

    constexpr uint32_t HalfHertz() const { return m_halfHertz; }
    constexpr bool operator==(const SampleRate&) const = default;

private:
    constexpr explicit SampleRate(uint32_t halfHertz) : m_halfHertz(halfHertz) {}

    uint32_t m_halfHertz;
};

} // namespace sound
