#pragma once

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace joyvane {

// A picture in at most 256 colours: its palette (RGB) and an index a pixel.
struct IndexedPicture {
    std::vector<std::array<uint8_t, 3>> palette;
    std::vector<uint8_t> indices;
    // Mean squared error against the picture it was made from, per channel
    // on the 0 to 255 scale.
    double meanSquaredError = 0;
};

// The palette of a region of a picture, made by libimagequant, which keeps
// gradients and photographs looking right in 256 colours. Throws
// std::runtime_error when it cannot.
IndexedPicture QuantizeRegion(const QImage& rgba, const QRect& region);

// The nearest colours of a fixed palette for the pixels of a region, without
// dithering. Flat colours repeat from frame to frame, so the nearest entry of
// each colour seen is kept.
class PaletteMatcher {
public:
    explicit PaletteMatcher(std::vector<std::array<uint8_t, 3>> palette);

    const std::vector<std::array<uint8_t, 3>>& Palette() const { return m_palette; }
    IndexedPicture Match(const QImage& rgba, const QRect& region);
    // The mean squared error of a match, from a sixteenth of the pixels:
    // enough to pass over a palette that will not do without matching all.
    double EstimateError(const QImage& rgba, const QRect& region);

private:
    uint8_t Nearest(uint32_t rgb);

    std::vector<std::array<uint8_t, 3>> m_palette;
    std::unordered_map<uint32_t, uint8_t> m_nearest;
};

} // namespace joyvane
