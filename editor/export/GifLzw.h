#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace joyvane {

// The image data of a GIF picture: the pixels' palette indices compressed
// with GIF's variable-length LZW, starting with the minimum code size byte
// and split into sub-blocks of at most 255 bytes, with the closing empty
// sub-block. `colorBits` is the palette's size in bits, 1 to 8.
std::vector<uint8_t> GifImageData(std::span<const uint8_t> indices, int colorBits);

} // namespace joyvane
