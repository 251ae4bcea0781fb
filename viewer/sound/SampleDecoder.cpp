/*
 * Decodes self-contained sound data by handing each codec to its own decoder, and works out how
 * many frames an ADPCM stream block holds from its length in bits. AdpcmBits gives the bits a
 * frame count takes, and AdpcmFramesFitting inverts it. AdpcmBlockFrames uses both to bound the
 * stated average by what the block's size allows.
 */
#include "viewer/sound/SampleDecoder.h"

#include "viewer/sound/UncompressedDecoder.h"
#include "viewer/swf/AdpcmDecoder.h"

#include <algorithm>

namespace sound {

namespace {

// The ADPCM layout: a two-bit code size, then for each block of 4096 frames
// every channel's first sample whole (16 bits and a 6-bit step index) and
// one code per channel for each further frame.
constexpr std::size_t kAdpcmCodeSizeBits = 2;
constexpr std::size_t kAdpcmHeaderBits = 16 + 6;
constexpr std::size_t kAdpcmBlockFrames = 4096;
constexpr std::size_t kAdpcmSmallestCodeBits = 2;
constexpr std::size_t kBitsPerByte = 8;

// Counts the bits of `frames` frames: the code-size field, plus per channel a 22-bit header for
// each started block of 4096 frames and one code for every other frame. For 4097 mono frames with
// 4-bit codes there are 2 headers, so 2 + 44 + 4 * 4095 = 16426.
std::size_t AdpcmBits(std::size_t frames, std::size_t channels, std::size_t codeBits) {
    const std::size_t headers = (frames + kAdpcmBlockFrames - 1) / kAdpcmBlockFrames;
    return kAdpcmCodeSizeBits +
           channels * (kAdpcmHeaderBits * headers + codeBits * (frames - headers));
}

// The most frames whose bits fit in `bits`.
std::size_t AdpcmFramesFitting(std::size_t bits, std::size_t channels, std::size_t codeBits) {
    if (bits < kAdpcmCodeSizeBits) {
        return 0;
    }
    const std::size_t available = bits - kAdpcmCodeSizeBits;
    const std::size_t groupBits =
        channels * (kAdpcmHeaderBits + codeBits * (kAdpcmBlockFrames - 1));
    // Whole blocks come first. The rest holds a partial block only if a header fits, and then one
    // more frame per further code. Mono, 4-bit codes, 800 bits: no whole block, rest 798, so 1 +
    // (798 - 22) / 4 = 195 frames.
    const std::size_t groups = available / groupBits;
    const std::size_t rest = available % groupBits;
    const std::size_t partial =
        rest < channels * kAdpcmHeaderBits
            ? 0
            : 1 + (rest - channels * kAdpcmHeaderBits) / (channels * codeBits);
    return groups * kAdpcmBlockFrames + partial;
}

} // namespace

bool IsSelfContained(Codec codec) {
    return codec == Codec::UncompressedNativeEndian || codec == Codec::UncompressedLittleEndian ||
           codec == Codec::Adpcm;
}

std::vector<int16_t> DecodeSamples(const SoundFormat& format, std::span<const uint8_t> data,
                                   std::size_t maxFrames) {
    switch (format.codec) {
    case Codec::UncompressedNativeEndian:
    case Codec::UncompressedLittleEndian:
        return DecodeUncompressed(data, format.sampleSize, format.ChannelCount(), maxFrames);
    case Codec::Adpcm:
        return swf::DecodeAdpcm(
            data, format.ChannelCount(),
            static_cast<uint32_t>(std::min<std::size_t>(maxFrames, UINT32_MAX)));
    default:
        // MP3 and every other codec land here and give no samples.
        return {};
    }
}

std::size_t AdpcmBlockFrames(std::span<const uint8_t> block, int channels,
                             std::size_t statedFrames) {
    if (block.empty()) {
        return 0;
    }
    const auto channelCount = static_cast<std::size_t>(channels == 2 ? 2 : 1);
    // The top two bits of the first byte are the code-size field, so codes take 2 to 5 bits.
    const std::size_t codeBits = (block[0] >> 6) + kAdpcmSmallestCodeBits;
    const std::size_t bits = block.size() * kBitsPerByte;
    const std::size_t most = AdpcmFramesFitting(bits, channelCount, codeBits);
    std::size_t fewest = most;
    // Steps down while one frame fewer would still end inside the last byte. With 800 bits, mono
    // and 4-bit codes, most is 195. Then 194 frames take 796 bits, and 796 + 8 exceeds 800, so
    // fewest becomes 194. Next, 193 frames take 792 bits, and 792 + 8 does not exceed 800, so the
    // loop stops.
    while (fewest > 1 && AdpcmBits(fewest - 1, channelCount, codeBits) + kBitsPerByte > bits) {
        --fewest;
    }
    // When most is 0 this gives 0. Otherwise a stated count inside the range is kept: in the case
    // above, 200 becomes 195 and 100 becomes 194.
    return std::clamp(statedFrames, fewest, most);
}

} // namespace sound
