#include "common/StageProbe.h"

#include "common/ReadOnlyFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace common {

namespace {

constexpr std::uint32_t kTwipsPerPixel = 20;
constexpr unsigned kFieldWidthBits = 5;

using FrameRectangle = std::array<std::uint8_t, kFrameRectangleBytes>;

// `count` bits from bit `position` on, counted from the top bit of the first
// byte, most significant first: the SWF rectangle's bit order.
std::uint32_t ReadBits(const FrameRectangle& bytes, unsigned position, unsigned count) {
    std::uint32_t value = 0;
    for (unsigned bit = position; bit < position + count; ++bit)
        value = (value << 1) | ((bytes[bit / 8] >> (7 - bit % 8)) & 1u);
    return value;
}

// The rectangle holds a 5-bit field width n, then Xmin, Xmax, Ymin and Ymax
// of n bits each; with n at most 31 the last bit read is bit 128 of 136.
StageSize Measure(const FrameRectangle& bytes) {
    const unsigned fieldBits = bytes[0] >> 3;
    const std::uint32_t xMaxTwips = ReadBits(bytes, kFieldWidthBits + fieldBits, fieldBits);
    const std::uint32_t yMaxTwips = ReadBits(bytes, kFieldWidthBits + 3 * fieldBits, fieldBits);
    return StageFromEdges(xMaxTwips, yMaxTwips);
}

std::string TooShort(std::uint64_t size) {
    return "it has " + std::to_string(size) + " bytes, too few to hold a frame rectangle (" +
           std::to_string(kShortestProbedMovie) + " are needed)";
}

} // namespace

StageSize StageFromEdges(std::uint32_t rightTwips, std::uint32_t bottomTwips) {
    return {rightTwips / kTwipsPerPixel, bottomTwips / kTwipsPerPixel};
}

StageSize ProbeStage(std::span<const std::uint8_t> movie) {
    if (movie.size() < kShortestProbedMovie)
        throw std::runtime_error("Cannot read the movie's stage size: " + TooShort(movie.size()) +
                                 ".");
    FrameRectangle bytes{};
    std::copy_n(movie.begin() + kFrameRectangleOffset, bytes.size(), bytes.begin());
    return Measure(bytes);
}

StageSize ProbeStage(const std::filesystem::path& movie) {
    const ReadOnlyFile file(movie);
    if (file.Size() < kShortestProbedMovie)
        throw std::runtime_error("Cannot read the stage size of \"" + movie.string() +
                                 "\": " + TooShort(file.Size()) + ".");
    FrameRectangle bytes{};
    file.ReadAt(kFrameRectangleOffset, bytes);
    return Measure(bytes);
}

} // namespace common
