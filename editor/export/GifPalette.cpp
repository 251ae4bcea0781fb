/*
 * Turns a rectangle of a 32-bit picture into palette indices in two ways. QuantizeRegion has
 * libimagequant choose a palette for that region alone and remap it with dithering. A
 * PaletteMatcher keeps one palette and maps each pixel to its nearest entry, remembering the
 * answer for each colour across calls. EstimateError goes through the same cache as Match, so an
 * estimate also fills the cache for a full match that may follow. All three report the mean
 * squared error per channel on the same 0 to 255 scale.
 */
#include "editor/export/GifPalette.h"

#include <libimagequant.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace joyvane {

namespace {

// Fast enough to keep up with the video, with no loss that shows on cards.
constexpr int kQuantizeSpeed = 10;
// Half-strength dithering smooths gradients without the grain that full
// dithering puts into flat areas, which also compresses worse.
constexpr float kDithering = 0.5f;
// Beyond this many colours the cache of nearest entries starts anew.
constexpr std::size_t kMostRememberedColours = 1 << 20;

// Each deleter hands its libimagequant object to the matching destroy call, so the objects are
// freed on every exit, thrown errors included.
struct AttributesDeleter {
    void operator()(liq_attr* attributes) const { liq_attr_destroy(attributes); }
};
struct ImageDeleter {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultDeleter {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// The region's pixels as tightly packed RGBA rows.
std::vector<uint8_t> RegionPixels(const QImage& rgba, const QRect& region) {
    // Rows are copied into one buffer with no gap between them, whereas a QImage scan line spans
    // the whole image. Example: a 100 by 50 region becomes 20000 bytes, 400 to a row. The region
    // must lie inside the picture, and each pixel must take four bytes.
    std::vector<uint8_t> pixels(std::size_t(region.width()) * region.height() * 4);
    const std::size_t rowBytes = std::size_t(region.width()) * 4;
    for (int row = 0; row < region.height(); ++row) {
        const uchar* source = rgba.constScanLine(region.top() + row) + region.left() * 4;
        std::copy(source, source + rowBytes, pixels.begin() + long(row * rowBytes));
    }
    return pixels;
}

// The first three bytes become red, green and blue, from high to low, and the fourth is dropped,
// so the picture's bytes must run R, G, B, A.
uint32_t PackedRgb(const uchar* pixel) {
    return uint32_t(pixel[0]) << 16 | uint32_t(pixel[1]) << 8 | pixel[2];
}

double SquaredDistance(uint32_t rgb, const std::array<uint8_t, 3>& colour) {
    const int red = int(rgb >> 16) - colour[0];
    const int green = int((rgb >> 8) & 0xFF) - colour[1];
    const int blue = int(rgb & 0xFF) - colour[2];
    // The largest possible sum, 3 * 255 * 255 = 195075, fits in an int before the conversion to
    // double.
    return double(red * red + green * green + blue * blue);
}

} // namespace

IndexedPicture QuantizeRegion(const QImage& rgba, const QRect& region) {
    std::unique_ptr<liq_attr, AttributesDeleter> attributes(liq_attr_create());
    liq_set_speed(attributes.get(), kQuantizeSpeed);
    std::vector<uint8_t> pixels = RegionPixels(rgba, region);
    std::unique_ptr<liq_image, ImageDeleter> image(
        liq_image_create_rgba(attributes.get(), pixels.data(), region.width(), region.height(), 0));
    liq_result* quantized = nullptr;
    if (!image || liq_image_quantize(image.get(), attributes.get(), &quantized) != LIQ_OK) {
        throw std::runtime_error("cannot choose the colours of a GIF frame");
    }
    std::unique_ptr<liq_result, ResultDeleter> result(quantized);
    // Dithering is set before the remap, which is where it is applied.
    liq_set_dithering_level(result.get(), kDithering);
    IndexedPicture picture;
    picture.indices.resize(pixels.size() / 4);
    if (liq_write_remapped_image(result.get(), image.get(), picture.indices.data(),
                                 picture.indices.size()) != LIQ_OK) {
        throw std::runtime_error("cannot choose the colours of a GIF frame");
    }
    // The palette is read after the remap, because libimagequant may refine it while remapping.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned entry = 0; entry < palette->count; ++entry) {
        const liq_color& colour = palette->entries[entry];
        picture.palette.push_back({colour.r, colour.g, colour.b});
    }
    // libimagequant reports a negative error when it has none to give; that becomes 0.
    picture.meanSquaredError = std::max(0.0, liq_get_remapping_error(result.get()));
    return picture;
}

PaletteMatcher::PaletteMatcher(std::vector<std::array<uint8_t, 3>> palette)
    : m_palette(std::move(palette)) {}

uint8_t PaletteMatcher::Nearest(uint32_t rgb) {
    const auto found = m_nearest.find(rgb);
    if (found != m_nearest.end()) {
        return found->second;
    }
    // Once the cache holds 2^20 colours it is emptied whole rather than trimmed. This bounds its
    // memory, at the cost of searching again for later colours.
    if (m_nearest.size() >= kMostRememberedColours) {
        m_nearest.clear();
    }
    uint8_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    // A linear search over the palette. Because the comparison is strict, a tie keeps the earlier
    // entry.
    for (std::size_t entry = 0; entry < m_palette.size(); ++entry) {
        const double distance = SquaredDistance(rgb, m_palette[entry]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = uint8_t(entry);
        }
    }
    m_nearest.emplace(rgb, best);
    return best;
}

double PaletteMatcher::EstimateError(const QImage& rgba, const QRect& region) {
    // Every fourth row and column is sampled, a sixteenth of the pixels: a 64 by 64 region gives
    // 16 * 16 = 256 samples.
    constexpr int kStep = 4;
    double squaredError = 0;
    std::size_t samples = 0;
    for (int row = region.top(); row <= region.bottom(); row += kStep) {
        const uchar* line = rgba.constScanLine(row);
        for (int column = region.left(); column <= region.right(); column += kStep) {
            const uint32_t rgb = PackedRgb(line + column * 4);
            squaredError += SquaredDistance(rgb, m_palette[Nearest(rgb)]);
            ++samples;
        }
    }
    // Dividing by three gives the error per channel: a pixel off by 6 in red alone adds 36, which
    // counts as 12.
    return squaredError / (3.0 * double(samples));
}

IndexedPicture PaletteMatcher::Match(const QImage& rgba, const QRect& region) {
    IndexedPicture picture;
    picture.palette = m_palette;
    picture.indices.reserve(std::size_t(region.width()) * region.height());
    double squaredError = 0;
    // Runs of one colour are the rule on a card's stage.
    uint32_t lastRgb = PackedRgb(rgba.constScanLine(region.top()) + region.left() * 4);
    uint8_t lastIndex = Nearest(lastRgb);
    double lastError = SquaredDistance(lastRgb, m_palette[lastIndex]);
    for (int row = region.top(); row <= region.bottom(); ++row) {
        const uchar* pixel = rgba.constScanLine(row) + region.left() * 4;
        for (int column = 0; column < region.width(); ++column, pixel += 4) {
            const uint32_t rgb = PackedRgb(pixel);
            // A pixel equal to the one before reuses its index and error without a lookup. The run
            // carries on from the end of one row into the start of the next.
            if (rgb != lastRgb) {
                lastRgb = rgb;
                lastIndex = Nearest(rgb);
                lastError = SquaredDistance(rgb, m_palette[lastIndex]);
            }
            picture.indices.push_back(lastIndex);
            squaredError += lastError;
        }
    }
    picture.meanSquaredError = squaredError / (3.0 * double(picture.indices.size()));
    return picture;
}

} // namespace joyvane
