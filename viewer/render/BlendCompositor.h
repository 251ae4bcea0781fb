#pragma once

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <functional>

namespace render {

// Draws an object with a blend mode other than normal: into a layer of its
// own the size of the painter's device, which is then composed with what
// lies under it through QPainter's composition modes. Add is Qt's Plus;
// Subtract and Invert are made of Difference with white; Alpha and Erase
// act on the layer of the blended object around them, and draw nothing
// where there is none, as the stage under them cannot be made see-through.
class BlendCompositor {
public:
    // Whether `mode` needs a layer (0 and Normal do not).
    static bool NeedsLayer(uint8_t mode);

    // `paint` draws the object with the painter it is given.
    void Draw(QPainter& painter, uint8_t mode, const std::function<void(QPainter&)>& paint);

private:
    static void InvertUnder(QPainter& painter, const QImage& area);

    // Layers being drawn into, around the object drawn now.
    int m_openLayers = 0;
};

} // namespace render
