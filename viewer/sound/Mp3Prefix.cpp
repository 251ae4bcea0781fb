/*
 * Reads the little-endian fields in front of a movie's MP3 frames and points `frames` at what
 * follows them.
 */
#include "viewer/sound/Mp3Prefix.h"

namespace sound {

namespace {
uint16_t LittleEndian16(std::span<const uint8_t> bytes) {
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}
} // namespace

Mp3Prefix Mp3Prefix::Read(std::span<const uint8_t> data, Kind kind) {
    Mp3Prefix prefix;
    // A stream block holds its sample count, then the skip; an event sound holds only the skip.
    const std::size_t size = kind == Kind::StreamBlock ? 4 : 2;
    if (data.size() < size) {
        return prefix;
    }
    if (kind == Kind::StreamBlock) {
        prefix.sampleCount = LittleEndian16(data);
    }
    // Read as signed; a negative count yields nothing to skip through SamplesToSkip.
    prefix.seekSamples = static_cast<int16_t>(LittleEndian16(data.subspan(size - 2)));
    prefix.frames = data.subspan(size);
    return prefix;
}

} // namespace sound
