/*
 * Walks a RIFF WAVE file's chunk headers, from the 12-byte file header to the "data" chunk,
 * reading only eight bytes for each chunk. It throws a user message when a header or a stated
 * chunk length runs past the end of the file, or after 1000 chunks with no samples; files too
 * short or not tagged RIFF and WAVE return unread.
 */
#include "editor/editing/WaveSizeCheck.h"

#include "editor/editing/ImportedFile.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace joyvane {

namespace {

constexpr std::uint64_t kRiffHeaderBytes = 12;
constexpr std::uint64_t kChunkHeaderBytes = 8;
// Wave files have a handful of chunks before their samples; walking a file
// of millions of empty ones would take seconds, here and in the decoder.
constexpr int kMaxChunksBeforeSamples = 1000;

// Chunk lengths are stored little-endian, so the bytes 10 00 00 00 give 16.
std::uint32_t Little32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

std::string_view Tag(const std::uint8_t* bytes) {
    return {reinterpret_cast<const char*>(bytes), 4};
}

[[noreturn]] void Refuse(const common::ReadOnlyFile& file, const std::string& reason) {
    throw std::runtime_error(CannotUse(file.Path(), reason));
}

std::string Bytes(std::uint64_t count) { return std::to_string(count) + " bytes"; }

} // namespace

void CheckWaveSizes(const common::ReadOnlyFile& file) {
    std::array<std::uint8_t, kRiffHeaderBytes> riff{};
    if (file.Size() < riff.size())
        return;
    file.ReadAt(0, riff);
    if (Tag(&riff[0]) != "RIFF" || Tag(&riff[8]) != "WAVE")
        return;
    std::uint64_t at = kRiffHeaderBytes;
    for (int chunk = 0; chunk < kMaxChunksBeforeSamples; ++chunk) {
        std::array<std::uint8_t, kChunkHeaderBytes> header{};
        if (at + header.size() > file.Size())
            Refuse(file, "the wave file ends before its samples: it is cut short or damaged.");
        file.ReadAt(at, header);
        const std::string_view tag = Tag(&header[0]);
        const std::uint64_t length = Little32(&header[4]);
        // This cannot underflow, because the check above already ensures at + 8 fits within the
        // file.
        const std::uint64_t left = file.Size() - at - header.size();
        if (length > left)
            Refuse(file, "the wave file's \"" + std::string(tag) + "\" chunk says it holds " +
                             Bytes(length) + ", but only " + Bytes(left) +
                             " follow: the file is cut short or its sizes are wrong.");
        // The data chunk's own length was checked just above, so a cut-short sample block is
        // refused as well.
        if (tag == "data")
            return;
        // Chunks are padded to an even length, so a 17-byte chunk at offset 12 puts the next
        // header at 12 + 8 + 17 + 1 = 38. A pad byte past the end is refused by the next round's
        // header check.
        at += header.size() + length + (length & 1);
    }
    Refuse(file, "the wave file has more than " + std::to_string(kMaxChunksBeforeSamples) +
                     " chunks before its samples; it is damaged.");
}

} // namespace joyvane
