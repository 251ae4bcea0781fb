#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace joyvane {

// The bytes of a wave file of one channel of 16-bit PCM samples at
// `sampleRate`: the RIFF header, the format chunk and the samples, as every
// reader of wave files takes them.
std::string MonoPcmWave(std::span<const std::int16_t> samples, int sampleRate);

} // namespace joyvane
