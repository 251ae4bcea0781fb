/*
 * Turns dictionary bitmaps into QImages and caches them: plain images by id, and
 * colour-transformed copies in a short list ordered from most to least recently used. The
 * transformed path always starts from the plain image, so a missing or undecodable bitmap gives a
 * null image on both paths.
 */
#include "viewer/render/BitmapImages.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Applies the transform to unpremultiplied components and premultiplies the
// result again, as the format defines the transform on plain colours.
QImage ApplyTransform(const QImage& source, const player::ColorTransform& transform) {
    // Format_ARGB32 is unpremultiplied, so qRed and the others read plain components here.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            const swf::Rgba color =
                transform.Apply({uint8_t(qRed(pixel)), uint8_t(qGreen(pixel)),
                                 uint8_t(qBlue(pixel)), uint8_t(qAlpha(pixel))});
            row[x] = qRgba(color.red, color.green, color.blue, color.alpha);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage BitmapImages::Image(uint16_t bitmapId) {
    if (auto found = m_images.find(bitmapId); found != m_images.end()) {
        return found->second;
    }
    QImage image;
    if (const swf::DecodedBitmap* bitmap = m_dictionary.Bitmap(bitmapId)) {
        // The image points into the dictionary's pixel buffer without copying it, at four bytes
        // per pixel per row.
        image = QImage(reinterpret_cast<const uchar*>(bitmap->pixels.data()), int(bitmap->width),
                       int(bitmap->height), int(bitmap->width * 4),
                       QImage::Format_ARGB32_Premultiplied);
    }
    // A null image is cached too, so a missing bitmap is looked up in the dictionary only once.
    m_images.emplace(bitmapId, image);
    return image;
}

QImage BitmapImages::Image(uint16_t bitmapId, const player::ColorTransform& transform) {
    if (transform.IsIdentity()) {
        return Image(bitmapId);
    }
    auto found = std::find_if(m_transformed.begin(), m_transformed.end(), [&](const auto& entry) {
        return entry.bitmapId == bitmapId && entry.transform == transform;
    });
    if (found != m_transformed.end()) {
        // Moving a hit to the front marks it most recent; the list iterator stays valid across
        // splice.
        m_transformed.splice(m_transformed.begin(), m_transformed, found);
        return found->image;
    }
    const QImage source = Image(bitmapId);
    if (source.isNull()) {
        return source;
    }
    m_transformed.push_front({bitmapId, transform, ApplyTransform(source, transform)});
    // A ninth distinct copy pushes out the least recently used one.
    if (m_transformed.size() > kMaxTransformed) {
        m_transformed.pop_back();
    }
    return m_transformed.front().image;
}

} // namespace render
