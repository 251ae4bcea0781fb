/*
 * Builds and reads the trailers that let a movie appended to a program file be found again.
 * MakeTrailer writes a layout's 32-bit fields. Both FindAppendedMovie overloads take the last
 * TrailerBytes(layout) bytes, from memory or through one ReadAt, and pass them to FromTrailer.
 * FromTrailer picks the reader for the layout, and that reader turns the stored length into an
 * offset through Place.
 */
#include "common/MovieTrailer.h"

#include "common/ReadOnlyFile.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace common {

namespace {

constexpr std::size_t kLengthFieldBytes = 4;
constexpr std::size_t kLongestTrailer = 2 * kLengthFieldBytes;
constexpr std::uint64_t kLargestField = std::numeric_limits<std::uint32_t>::max();

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes) {
    // bytes[3] is widened before its 24-bit shift, because the promoted int could not hold a top
    // byte of 0x80 or above.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (std::size_t index = 0; index < kLengthFieldBytes; ++index)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

// The movie ends where the trailer begins; `length` is what the trailer says.
AppendedMovie Place(std::uint64_t length, std::uint64_t bytesBeforeTrailer) {
    // A length larger than the bytes before the trailer is reported with offset 0 and never turned
    // into a position.
    if (length > bytesBeforeTrailer)
        return {TrailerStatus::LengthBeyondFile, 0, length, bytesBeforeTrailer};
    // For example, 1000 bytes before the trailer and a length of 300 put the movie at offset 700.
    return {TrailerStatus::Found, bytesBeforeTrailer - length, length, bytesBeforeTrailer};
}

AppendedMovie FromCardTrailer(std::span<const std::uint8_t> trailer, std::uint64_t fileSize) {
    // Without the marker in the first field the result is Missing, whatever the second field
    // holds.
    if (ReadLittleEndian(trailer.first(kLengthFieldBytes)) != kSelfRunningCardMarker)
        return {};
    // Both callers check that the file holds at least the trailer, so this subtraction cannot
    // wrap.
    return Place(ReadLittleEndian(trailer.last(kLengthFieldBytes)), fileSize - trailer.size());
}

// L counts the four bytes of the trailer itself, so an L below four names no
// movie at all.
AppendedMovie FromScreenSaverTrailer(std::span<const std::uint8_t> trailer,
                                     std::uint64_t fileSize) {
    const std::uint32_t distance = ReadLittleEndian(trailer);
    if (distance < kLengthFieldBytes)
        return {};
    // For example, L = 504 in a 2000-byte file gives a 500-byte movie before the last 4 bytes, at
    // offset 1496.
    return Place(distance - kLengthFieldBytes, fileSize - trailer.size());
}

// `trailer` holds the last TrailerBytes(layout) bytes of a file of `fileSize`.
AppendedMovie FromTrailer(TrailerLayout layout, std::span<const std::uint8_t> trailer,
                          std::uint64_t fileSize) {
    return layout == TrailerLayout::SelfRunningCard ? FromCardTrailer(trailer, fileSize)
                                                    : FromScreenSaverTrailer(trailer, fileSize);
}

} // namespace

std::size_t TrailerBytes(TrailerLayout layout) {
    return layout == TrailerLayout::SelfRunningCard ? 2 * kLengthFieldBytes : kLengthFieldBytes;
}

std::uint64_t LongestAppendedMovie(TrailerLayout layout) {
    // The screen-saver field stores N + 4, so its longest N is four less than the field's maximum.
    return layout == TrailerLayout::SelfRunningCard ? kLargestField
                                                    : kLargestField - kLengthFieldBytes;
}

std::vector<std::uint8_t> MakeTrailer(TrailerLayout layout, std::uint64_t movieLength) {
    // Checking first keeps the 32-bit casts below from cutting a length short.
    if (movieLength > LongestAppendedMovie(layout))
        throw std::length_error("A movie of " + std::to_string(movieLength) +
                                " bytes is too large to append: the longest is " +
                                std::to_string(LongestAppendedMovie(layout)) + " bytes.");
    std::vector<std::uint8_t> trailer;
    if (layout == TrailerLayout::SelfRunningCard) {
        AppendLittleEndian(trailer, kSelfRunningCardMarker);
        AppendLittleEndian(trailer, static_cast<std::uint32_t>(movieLength));
    } else {
        AppendLittleEndian(trailer, static_cast<std::uint32_t>(movieLength + kLengthFieldBytes));
    }
    return trailer;
}

AppendedMovie FindAppendedMovie(TrailerLayout layout, std::span<const std::uint8_t> file) {
    // A file shorter than the trailer gives Missing rather than reading before its start.
    if (file.size() < TrailerBytes(layout))
        return {};
    return FromTrailer(layout, file.last(TrailerBytes(layout)), file.size());
}

AppendedMovie FindAppendedMovie(TrailerLayout layout, const ReadOnlyFile& file) {
    if (file.Size() < TrailerBytes(layout))
        return {};
    // The buffer is sized for the longer layout; the span covers only this layout's bytes.
    std::array<std::uint8_t, kLongestTrailer> storage{};
    const std::span<std::uint8_t> trailer(storage.data(), TrailerBytes(layout));
    file.ReadAt(file.Size() - trailer.size(), trailer);
    return FromTrailer(layout, trailer, file.Size());
}

} // namespace common
