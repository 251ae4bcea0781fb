/*
 * Converts stored PCM bytes into signed 16-bit samples, keeping the stored interleaving.
 */
#include "viewer/sound/UncompressedDecoder.h"

#include <algorithm>

namespace sound {

namespace {
constexpr int kUnsignedEightBitMiddle = 128;
constexpr int kEightToSixteenBitScale = 256;
} // namespace

std::vector<int16_t> DecodeUncompressed(std::span<const uint8_t> data, SampleSize size,
                                        int channels, std::size_t maxFrames) {
    const std::size_t bytesPerSample = size == SampleSize::Bits16 ? 2 : 1;
    const std::size_t channelCount = channels == 2 ? 2 : 1;
    // Only whole frames count: 1001 bytes of 16-bit stereo give 250 frames. Any channel count but
    // 2 is read as mono.
    const std::size_t frames = std::min(maxFrames, data.size() / (bytesPerSample * channelCount));
    std::vector<int16_t> samples(frames * channelCount);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // 16-bit pairs are low byte first, so 0x34, 0x12 gives 0x1234. 8-bit samples are recentred
        // and scaled, so 0 gives -32768 and 255 gives 32512.
        samples[i] = size == SampleSize::Bits16
                         ? static_cast<int16_t>(data[2 * i] | (data[2 * i + 1] << 8))
                         : static_cast<int16_t>((data[i] - kUnsignedEightBitMiddle) *
                                                kEightToSixteenBitScale);
    }
    return samples;
}

} // namespace sound
