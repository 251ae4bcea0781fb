#pragma once

#include "viewer/player/ColorTransform.h"
#include "viewer/render/BitmapImages.h"
#include "viewer/swf/Shape.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

namespace render {

// Paints regions with the fill styles of the format: solid colours, linear
// and radial gradients on the 32768-twip gradient square placed by their
// matrix (focal gradients drawn as radial ones with their focus), and
// bitmaps, repeating or clipped, smoothed or not. The painter's transform is
// the shape's; colours pass through the colour transform.
class FillPainter {
public:
    explicit FillPainter(BitmapImages& images) : m_images(images) {}

    void Fill(QPainter& painter, const QPainterPath& path, const swf::FillStyle& style,
              const player::ColorTransform& transform);
    // The brush of a style, for lines painted with a fill.
    QBrush Brush(const swf::FillStyle& style, const player::ColorTransform& transform);

private:
    void FillBitmap(QPainter& painter, const QPainterPath& path, const swf::BitmapFill& fill,
                    const player::ColorTransform& transform);

    BitmapImages& m_images;
};

} // namespace render
