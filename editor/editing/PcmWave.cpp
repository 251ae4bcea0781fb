/*
 * Builds a whole 44-byte wave header followed by the samples, every number written little-endian,
 * for one channel of 16-bit PCM at the given sample rate.
 */
#include "editor/editing/PcmWave.h"

namespace joyvane {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBytesPerSample = 2;
constexpr std::uint32_t kFormatChunkBytes = 16;
// "WAVE", the format chunk with its header, and the data chunk's header.
constexpr std::uint32_t kHeaderBytesAfterRiff = 4 + 8 + kFormatChunkBytes + 8;

// Writes the lowest byte first: 0x1234 with a count of 2 gives 0x34 then 0x12.
void Little(std::string& bytes, std::uint32_t value, int count) {
    for (int index = 0; index < count; ++index)
        bytes.push_back(char((value >> (8 * index)) & 0xFF));
}

} // namespace

std::string MonoPcmWave(std::span<const std::int16_t> samples, int sampleRate) {
    // Two bytes for each sample: 1000 samples give 2000 data bytes.
    const auto dataBytes = std::uint32_t(samples.size() * kBytesPerSample);
    std::string bytes;
    bytes.reserve(8 + kHeaderBytesAfterRiff + dataBytes);
    bytes += "RIFF";
    // The RIFF size covers everything after its own 8-byte header: 36 + 2000 = 2036 for 1000
    // samples.
    Little(bytes, kHeaderBytesAfterRiff + dataBytes, 4);
    bytes += "WAVEfmt ";
    Little(bytes, kFormatChunkBytes, 4);
    Little(bytes, kPcmFormat, 2);
    Little(bytes, kChannels, 2);
    Little(bytes, std::uint32_t(sampleRate), 4);
    // Bytes per second: 22050 Hz × 1 channel × 2 bytes = 44100.
    Little(bytes, std::uint32_t(sampleRate) * kChannels * kBytesPerSample, 4);
    Little(bytes, kChannels * kBytesPerSample, 2);
    Little(bytes, kBytesPerSample * 8, 2);
    bytes += "data";
    Little(bytes, dataBytes, 4);
    for (const std::int16_t sample : samples)
        Little(bytes, std::uint16_t(sample), 2);
    return bytes;
}

} // namespace joyvane
