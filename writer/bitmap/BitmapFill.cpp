/*
 * Fills a shape with a JPEG. AddFillStyles appends the JPEG's definition tag to the frame and adds
 * two bitmap fill styles to the shape: a placeholder, then one that stretches the image across the
 * shape's bounds. It returns what AddFillStyle gives for the second style.
 */
#include "writer/bitmap/BitmapFill.h"

#include "writer/shapes/DefineShape3Tag.h"

namespace quillot {

namespace {

// The first style is a placeholder that refers to no bitmap; it is kept
// because earlier movies carry it.
constexpr std::uint16_t kNoBitmap = 0xFFFF;
constexpr std::int32_t kPlaceholderScale = 0xA0000;

// The scale for one axis is the shape's span in units over the image's size in pixels, times
// 65536. For example, bounds 0 to 1999 over 100 pixels give 2000 * 65536 / 100 = 1310720.
// imageSize must be above 0, which the picture loader checks.
std::int32_t ImageScale(std::int32_t shapeMin, std::int32_t shapeMax, std::int32_t imageSize) {
    // Widened so that max - min + 1 cannot overflow 32 bits.
    const std::int64_t drawn = static_cast<std::int64_t>(shapeMax) - shapeMin + 1;
    return ClampToField(drawn * 65536 / imageSize);
}

} // namespace

BitmapFill::BitmapFill(JpegData jpeg, std::int32_t imageWidth, std::int32_t imageHeight)
    : m_jpeg(std::move(jpeg)), m_imageWidth(imageWidth), m_imageHeight(imageHeight),
      m_pendingTag(std::make_unique<DefineBitsJpeg2Tag>(m_jpeg)) {}

std::uint32_t BitmapFill::AddFillStyles(DefineShape3Tag& shape, Frame& frame,
                                        const SwfRect& bounds) {
    // A tag that is gone or belongs to another movie is made again from the same JPEG bytes.
    if (!m_pendingTag || !m_pendingTag->IsOfCurrentMovie()) {
        m_pendingTag = std::make_unique<DefineBitsJpeg2Tag>(m_jpeg);
    }
    const std::uint16_t bitmapId = m_pendingTag->CharacterId();
    frame.Append(std::move(m_pendingTag));

    const SwfMatrix placeholder{FixedPair{kPlaceholderScale, kPlaceholderScale}, std::nullopt, 0,
                                0};
    shape.AddFillStyle(FillStyle::Bitmap(kNoBitmap, placeholder));
    // The stretch matrix moves the image's origin to the shape's minimum corner.
    const SwfMatrix stretch{FixedPair{ImageScale(bounds.xmin, bounds.xmax, m_imageWidth),
                                      ImageScale(bounds.ymin, bounds.ymax, m_imageHeight)},
                            std::nullopt, bounds.xmin, bounds.ymin};
    return shape.AddFillStyle(FillStyle::Bitmap(bitmapId, stretch));
}

} // namespace quillot
