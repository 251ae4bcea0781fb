/*
 * Composes a non-normal blend mode by painting the object into a transparent, device-sized layer
 * and drawing that layer onto the outer painter with a composition mode chosen from the blend
 * mode. The count of open layers tells Alpha and Erase whether an enclosing layer exists; inside
 * one, the painter they compose onto is that layer's.
 */
#include "viewer/render/BlendCompositor.h"

#include "viewer/swf/PlaceObject2.h"

namespace render {

namespace {

// Subtract and Invert reach this only in name, as Draw handles both itself; any mode not listed
// falls back to SourceOver.
QPainter::CompositionMode CompositionOf(uint8_t mode) {
    using namespace swf::BlendMode;
    switch (mode) {
    case Multiply:
        return QPainter::CompositionMode_Multiply;
    case Screen:
        return QPainter::CompositionMode_Screen;
    case Lighten:
        return QPainter::CompositionMode_Lighten;
    case Darken:
        return QPainter::CompositionMode_Darken;
    case Difference:
        return QPainter::CompositionMode_Difference;
    case Add:
    case Subtract:
        return QPainter::CompositionMode_Plus;
    case Alpha:
        return QPainter::CompositionMode_DestinationIn;
    case Erase:
        return QPainter::CompositionMode_DestinationOut;
    case Overlay:
        return QPainter::CompositionMode_Overlay;
    case HardLight:
        return QPainter::CompositionMode_HardLight;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// The layer's coverage in white: Difference with it turns what lies under
// the object into its inverse.
QImage WhiteCoverage(const QImage& layer) {
    QImage white = layer;
    QPainter painter(&white);
    // SourceIn keeps the layer's alpha and replaces its colour, so coverage turns white at the
    // same opacity.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(white.rect(), Qt::white);
    return white;
}

} // namespace

bool BlendCompositor::NeedsLayer(uint8_t mode) {
    return mode > swf::BlendMode::Normal && mode <= swf::BlendMode::HardLight;
}

void BlendCompositor::InvertUnder(QPainter& painter, const QImage& area) {
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawImage(0, 0, area);
}

void BlendCompositor::Draw(QPainter& painter, uint8_t mode,
                           const std::function<void(QPainter&)>& paint) {
    const bool actsOnLayer = mode == swf::BlendMode::Alpha || mode == swf::BlendMode::Erase;
    // With no enclosing layer there is nothing for these modes to cut into, so they draw nothing.
    if (actsOnLayer && m_openLayers == 0) {
        return;
    }
    QPaintDevice* device = painter.device();
    QImage layer(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        // The count is raised only while paint runs, so nested Alpha or Erase objects act on this
        // layer.
        ++m_openLayers;
        paint(layerPainter);
        --m_openLayers;
    }
    painter.save();
    // The layer is already in device pixels, so it is drawn at the origin with no transform; the
    // outer painter's clip still applies.
    painter.resetTransform();
    if (mode == swf::BlendMode::Invert) {
        InvertUnder(painter, WhiteCoverage(layer));
    } else if (mode == swf::BlendMode::Subtract) {
        // Under minus the object is the inverse of (inverse of under plus
        // the object); the inversions cancel where the object is not.
        QImage white(layer.size(), QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        // With under 0.8 and object 0.3: the first inversion gives 0.2, adding gives 0.5, and
        // inverting again gives 0.5, which is 0.8 minus 0.3.
        InvertUnder(painter, white);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.drawImage(0, 0, layer);
        InvertUnder(painter, white);
    } else {
        painter.setCompositionMode(CompositionOf(mode));
        painter.drawImage(0, 0, layer);
    }
    painter.restore();
}

} // namespace render
