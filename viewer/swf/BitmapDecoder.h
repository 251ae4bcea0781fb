#pragma once

#include "viewer/swf/DecodedBitmap.h"

#include <cstdint>
#include <span>

namespace swf {

class Reader;

// Any bitmap tag (DefineBits, DefineBitsJPEG2 and 3, DefineBitsLossless and
// 2, by `tagCode`) whose body has been read up to and including the character
// identifier. `jpegTables` is the movie's JPEGTables body, which DefineBits
// needs.
DecodedBitmap ReadBitmap(Reader& body, uint16_t tagCode, std::span<const uint8_t> jpegTables);

// Whether the tag code is one of the bitmap tags.
bool IsBitmapTag(uint16_t tagCode);

} // namespace swf
