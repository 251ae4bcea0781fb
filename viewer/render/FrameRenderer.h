#pragma once

#include "viewer/player/ColorTransform.h"
#include "viewer/player/DisplayObject.h"
#include "viewer/player/Player.h"
#include "viewer/render/BitmapImages.h"
#include "viewer/render/BlendCompositor.h"
#include "viewer/render/FillPainter.h"
#include "viewer/render/GlyphPaths.h"
#include "viewer/render/MorphShapes.h"
#include "viewer/render/ShapePaths.h"
#include "viewer/render/StrokePainter.h"
#include "viewer/render/TextPainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <optional>
#include <unordered_map>

namespace render {

// Draws a player's current frame with QPainter into any paint device. It
// keeps what does not change between frames (built shape paths, glyph paths,
// images over the decoded bitmaps), so a frame costs painting only.
class FrameRenderer {
public:
    explicit FrameRenderer(player::Player& player);

    // Draws into `target` of the painter's device: the stage scaled to fit
    // with its aspect kept and centred, the rest in the background colour
    // (the movie's, unless `background` replaces it).
    void Render(QPainter& painter, const QRectF& target,
                const std::optional<QColor>& background = std::nullopt);
    QImage RenderImage(const QSize& size);

    // Maps stage twips to the target's pixels, as Render draws them.
    static QTransform StageTransform(const swf::Rect& stage, const QRectF& target);

private:
    struct DrawState {
        QTransform world;
        player::ColorTransform color;
        size_t nesting = 0;
    };

    void PaintList(QPainter& painter, const player::DisplayList& objects, const DrawState& parent);
    // An object with its blend mode.
    void PaintBlended(QPainter& painter, const player::DisplayObject& object,
                      const DrawState& state);
    void PaintObject(QPainter& painter, const player::DisplayObject& object,
                     const DrawState& state);
    // `ratio` is the placement's, for shape tweens.
    void PaintCharacter(QPainter& painter, uint16_t characterId, uint16_t ratio,
                        const DrawState& state);
    void PaintShape(QPainter& painter, const BuiltShape& shape, const DrawState& state);
    void PaintButton(QPainter& painter, const player::DisplayObject& object,
                     const DrawState& state);
    // The filled area of an object in device pixels, for clip layers.
    QPainterPath Outline(const player::DisplayObject& object, const QTransform& world,
                         size_t nesting);
    const BuiltShape* Shape(uint16_t shapeId);

    player::Player& m_player;
    player::CharacterDictionary& m_dictionary;
    BitmapImages m_images;
    GlyphPaths m_glyphs;
    FillPainter m_fills;
    StrokePainter m_strokes;
    TextPainter m_texts;
    std::unordered_map<uint16_t, BuiltShape> m_shapes;
    MorphShapes m_morphs;
    BlendCompositor m_blends;
    // Device pixels per twip of the stage in the frame being drawn.
    double m_stageScale = 1.0;
};

} // namespace render
