#pragma once

#include <cstddef>
#include <cstdint>

// Every budget of the movie reader and player, in one place. A movie that
// needs more than one of them is refused with a message in the user's words
// (ReadProblem.cpp) and details naming the limit, the tag and its byte
// offset; each check happens before the allocation or loop that the counted
// data would drive. Together they keep any input within about 2 s and
// 512 MB: the inflated movie, its tag index and the decoded characters are
// the only things that grow with the input.
namespace swf::limits {

// The uncompressed movie, header included. Also the largest file read.
inline constexpr size_t kMaxInflatedBytes = 128u << 20;
// Tags of the main stream and of all sprites together. The index keeps 12
// bytes per tag, so this bounds it at 24 MB.
inline constexpr size_t kMaxTags = 2'000'000;
// Frames of the main timeline or of one sprite.
inline constexpr size_t kMaxFrames = 65'535;
// Shape records (edges and style changes) of one shape or one glyph.
inline constexpr size_t kMaxShapeRecords = 1'000'000;
// Style and glyph-run records of one static text, and glyph entries in all.
inline constexpr size_t kMaxTextRecords = 65'536;
inline constexpr size_t kMaxGlyphsPerText = 65'536;
// Glyphs of one font.
inline constexpr size_t kMaxGlyphsPerFont = 65'535;
// Shape records of all glyphs of one font together.
inline constexpr size_t kMaxFontRecords = 1'000'000;
// Sprites placed inside sprites; deeper nesting is not drawn.
inline constexpr size_t kMaxSpriteDepth = 32;
// Pixels of one decoded bitmap (about 16 megapixels, 64 MB as ARGB).
inline constexpr size_t kMaxBitmapPixels = 16u << 20;
// Pixels of the edge of a bitmap, whatever the other edge.
inline constexpr uint32_t kMaxBitmapEdge = 16'384;
// Scans of one progressive JPEG: each pass re-reads the whole image, so many
// tiny scans would take minutes.
inline constexpr int kMaxJpegScans = 64;
// Characters of an edit text that are laid out; the rest is not shown.
inline constexpr size_t kMaxEditTextCharacters = 16'384;
// Everything decoded and cached for one movie: shapes, fonts, texts, bitmaps.
inline constexpr size_t kMaxDecodedBytes = 256u << 20;
// Actions run in one frame, so that a loop of jumps cannot hang the player.
inline constexpr size_t kMaxActionsPerFrame = 10'000;
// Display objects alive at once, over all timelines.
inline constexpr size_t kMaxDisplayObjects = 65'536;

} // namespace swf::limits
