#pragma once

#include <cstdint>

namespace joyvane {

// What a card and its media may hold. Cards are mailed around and edited by
// hand, so every value read from one is checked against these before it
// costs memory or time; README.md lists them with the limits of the other
// readers.

// Far beyond any card a person makes (thousands of objects); a larger file
// is not read into memory. A card of empty elements takes about 24 times its
// bytes once parsed and written back, so no card takes more than 100 MB.
inline constexpr std::uint64_t kMaxCardBytes = 4u << 20;

// Cards nest their elements five levels deep; elements of other programs
// are kept, but not nested without end: the card's working copy is written
// indented, which takes room growing with the square of the depth.
inline constexpr int kMaxCardNestingDepth = 100;

// The stage in pixels. A player draws the stage at one pixel per pixel, so
// beyond 8192 on a side one frame alone would take more than 256 MB.
inline constexpr std::int32_t kMinStagePixels = 1;
inline constexpr std::int32_t kMaxStagePixels = 8192;

// A movie states its frame rate in whole frames per second in one byte; a
// rate of 0 would stand still.
inline constexpr std::int32_t kMinFrameRate = 1;
inline constexpr std::int32_t kMaxFrameRate = 255;

// Media files. The picture selection writes JPEGs of at most 800 x 600
// pixels, a few hundred kilobytes; a player decodes a picture into 4 bytes a
// pixel, so 16 million pixels take 64 MB. The writer carries sound data of
// at most 256 MiB.
inline constexpr std::uint64_t kMaxPictureFileBytes = 16u << 20;
inline constexpr std::uint64_t kMaxPicturePixels = 4096u * 4096u;
inline constexpr std::uint64_t kMaxSoundFileBytes = 256u << 20;

// Scans of one JPEG picture. Each scan of a progressive picture is decoded
// over the whole picture, so thousands of them take seconds; pictures from
// cameras and editors have at most a dozen, and the player engine stops
// decoding at the same count.
inline constexpr int kMaxPictureScans = 64;

} // namespace joyvane
