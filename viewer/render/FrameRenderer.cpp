/*
 * Paints the player's current frame: Render fits the stage into a target rectangle and walks the
 * root display list, drawing each object as a nested sprite list, a button or a dictionary
 * character. A DrawState carries the world matrix from twips to device pixels, the combined colour
 * transform and the sprite nesting down that walk. Clip layers become device-space paths that mask
 * later depths, blended objects go through the compositor, and built shapes are cached by id.
 */
#include "viewer/render/FrameRenderer.h"

#include "viewer/render/QtConversions.h"
#include "viewer/swf/ReadLimits.h"

#include <algorithm>

namespace render {

namespace {

// Gives the record flag bit tested in PaintButton; any other state uses Up.
uint8_t StateBit(player::ButtonState state) {
    switch (state) {
    case player::ButtonState::Over:
        return swf::ButtonState::Over;
    case player::ButtonState::Down:
        return swf::ButtonState::Down;
    default:
        return swf::ButtonState::Up;
    }
}

QRectF ToQt(const swf::Rect& rect) {
    return QRectF(rect.xmin, rect.ymin, rect.xmax - rect.xmin, rect.ymax - rect.ymin);
}

// A clip layer's area and the last depth it masks.
struct ActiveClip {
    // Objects at depths up to and including until are painted inside area.
    uint16_t until;
    QPainterPath area;
};

} // namespace

FrameRenderer::FrameRenderer(player::Player& player)
    : m_player(player), m_dictionary(player.Dictionary()), m_images(m_dictionary),
      m_glyphs(m_dictionary), m_fills(m_images), m_strokes(m_fills),
      m_texts(m_dictionary, m_glyphs), m_morphs(m_dictionary) {}

QTransform FrameRenderer::StageTransform(const swf::Rect& stage, const QRectF& target) {
    // Clamping to 1 keeps an empty or inverted stage rectangle from dividing by zero.
    const double width = std::max(1, stage.xmax - stage.xmin);
    const double height = std::max(1, stage.ymax - stage.ymin);
    // The stage keeps its aspect ratio and is centred: an 11000 by 8000 twip stage in a 1100 by
    // 400 target scales by min(0.1, 0.05) = 0.05, so it is 550 pixels wide and starts 275 pixels
    // from the left.
    const double scale = std::min(target.width() / width, target.height() / height);
    const double left = target.left() + (target.width() - width * scale) / 2;
    const double top = target.top() + (target.height() - height * scale) / 2;
    return QTransform(scale, 0, 0, scale, left - stage.xmin * scale, top - stage.ymin * scale);
}

void FrameRenderer::Render(QPainter& painter, const QRectF& target,
                           const std::optional<QColor>& background) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const swf::Rgb stageColor = m_player.Background();
    // A given background replaces the movie's own colour over the whole target, margins included.
    painter.fillRect(
        target, background.value_or(QColor(stageColor.red, stageColor.green, stageColor.blue)));
    const swf::Rect& stage = m_player.Movie().header.frameRect;
    const QTransform stageTransform = StageTransform(stage, target);
    // The uniform scale is kept for stroking lines in PaintShape.
    m_stageScale = stageTransform.m11();
    // Clipping to the mapped stage keeps objects placed off the stage out of the margins.
    painter.setClipRect(stageTransform.mapRect(ToQt(stage)));
    PaintList(painter, m_player.Root().Objects(), {stageTransform, {}, 0});
    painter.restore();
}

QImage FrameRenderer::RenderImage(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void FrameRenderer::PaintList(QPainter& painter, const player::DisplayList& objects,
                              const DrawState& parent) {
    std::vector<ActiveClip> clips;
    for (const auto& [depth, object] : objects) {
        // This relies on the list being visited in rising depth order: a clip stops applying once
        // a depth past its last masked one is reached.
        while (!clips.empty() && clips.back().until < depth) {
            clips.pop_back();
        }
        // The object's matrix is applied before the parent's, so the world matrix maps the
        // object's twips all the way to device pixels.
        const DrawState state{ToQt(object.matrix) * parent.world,
                              parent.color * object.colorTransform, parent.nesting};
        if (object.clipDepth != 0) {
            QPainterPath area = Outline(object, state.world, parent.nesting);
            // A nested clip is intersected with the one under it, so an object masked by both
            // shows only where they overlap; the clip object itself is never painted.
            clips.push_back(
                {object.clipDepth, clips.empty() ? area : clips.back().area.intersected(area)});
            continue;
        }
        if (clips.empty()) {
            PaintBlended(painter, object, state);
            continue;
        }
        painter.save();
        // The clip path is already in device coordinates, so the transform is reset before setting
        // it; restore undoes both.
        painter.resetTransform();
        painter.setClipPath(clips.back().area, Qt::IntersectClip);
        PaintBlended(painter, object, state);
        painter.restore();
    }
}

void FrameRenderer::PaintBlended(QPainter& painter, const player::DisplayObject& object,
                                 const DrawState& state) {
    if (!BlendCompositor::NeedsLayer(object.blendMode)) {
        PaintObject(painter, object, state);
        return;
    }
    m_blends.Draw(painter, object.blendMode,
                  [&](QPainter& layer) { PaintObject(layer, object, state); });
}

void FrameRenderer::PaintObject(QPainter& painter, const player::DisplayObject& object,
                                const DrawState& state) {
    if (object.sprite) {
        // A sprite's children are painted as a list of their own, one nesting level deeper.
        PaintList(painter, object.sprite->Objects(), {state.world, state.color, state.nesting + 1});
    } else if (m_dictionary.KindOf(object.characterId) == player::CharacterKind::Button) {
        PaintButton(painter, object, state);
    } else {
        PaintCharacter(painter, object.characterId, object.ratio, state);
    }
}

void FrameRenderer::PaintCharacter(QPainter& painter, uint16_t characterId, uint16_t ratio,
                                   const DrawState& state) {
    // Each character sets the full world matrix, replacing the painter's transform, which is also
    // how a layer painter gets device coordinates.
    painter.setTransform(state.world);
    switch (m_dictionary.KindOf(characterId)) {
    case player::CharacterKind::Shape:
        if (const BuiltShape* shape = Shape(characterId)) {
            PaintShape(painter, *shape, state);
        }
        break;
    case player::CharacterKind::Morph:
        if (const BuiltShape* shape = m_morphs.At(characterId, ratio)) {
            PaintShape(painter, *shape, state);
        }
        break;
    case player::CharacterKind::Text:
        if (const swf::StaticText* text = m_dictionary.Text(characterId)) {
            m_texts.PaintStatic(painter, *text, state.color);
        }
        break;
    case player::CharacterKind::EditText:
        if (const swf::DefineEditText* text = m_dictionary.EditText(characterId)) {
            m_texts.PaintEdit(painter, *text, state.color);
        }
        break;
    case player::CharacterKind::Bitmap: {
        const QImage image = m_images.Image(characterId, state.color);
        // Bitmaps are in pixels while the world matrix works in twips, so they are scaled up by
        // kTwipsPerPixel; a null image draws nothing.
        painter.scale(kTwipsPerPixel, kTwipsPerPixel);
        painter.drawImage(QPointF(0, 0), image);
        break;
    }
    default:
        break; // fonts, sounds and unsupported kinds draw nothing
    }
}

void FrameRenderer::PaintShape(QPainter& painter, const BuiltShape& shape, const DrawState& state) {
    // Within each layer fills are painted before lines, and later layers cover earlier ones.
    for (const StyleLayer& layer : shape.layers) {
        for (const FillPath& fill : layer.fills) {
            m_fills.Fill(painter, fill.path, *fill.style, state.color);
        }
        for (const LinePath& line : layer.lines) {
            m_strokes.Stroke(painter, line.path, *line.style, state.color, m_stageScale);
        }
    }
}

// The records of the state the button shows, by their depths; sprites in
// buttons are not run and draw nothing.
void FrameRenderer::PaintButton(QPainter& painter, const player::DisplayObject& object,
                                const DrawState& state) {
    const player::ButtonDefinition* button = m_dictionary.Button(object.characterId);
    if (!button) {
        return;
    }
    std::vector<const swf::ButtonRecord*> records;
    for (const swf::ButtonRecord& record : button->button.records) {
        if (record.states & StateBit(object.buttonState)) {
            records.push_back(&record);
        }
    }
    // stable_sort keeps records of equal depth in their definition order.
    std::stable_sort(records.begin(), records.end(), [](const auto* left, const auto* right) {
        return left->depth < right->depth;
    });
    for (const swf::ButtonRecord* record : records) {
        // A button-wide colour transform, when present, replaces each record's own.
        const player::ColorTransform recordColor = button->recordTransform.value_or(
            player::ColorTransform::FromSwf(record->colorTransform));
        const DrawState recordState{ToQt(player::Matrix2D::FromSwf(record->matrix)) * state.world,
                                    state.color * recordColor, state.nesting};
        PaintCharacter(painter, record->characterId, 0, recordState);
    }
}

QPainterPath FrameRenderer::Outline(const player::DisplayObject& object, const QTransform& world,
                                    size_t nesting) {
    if (object.sprite) {
        QPainterPath area;
        // Winding fill makes overlapping child outlines add up to their union instead of
        // cancelling.
        area.setFillRule(Qt::WindingFill);
        // Past the nesting limit a sprite adds nothing to the clip area, which bounds the
        // recursion.
        if (nesting < swf::limits::kMaxSpriteDepth) {
            for (const auto& [depth, child] : object.sprite->Objects()) {
                area.addPath(Outline(child, ToQt(child.matrix) * world, nesting + 1));
            }
        }
        return area;
    }
    if (const BuiltShape* shape = Shape(object.characterId)) {
        return world.map(shape->outline);
    }
    if (const BuiltShape* morph = m_morphs.At(object.characterId, object.ratio)) {
        return world.map(morph->outline);
    }
    if (const swf::StaticText* text = m_dictionary.Text(object.characterId)) {
        return world.map(m_texts.StaticOutline(*text));
    }
    if (const swf::DefineEditText* text = m_dictionary.EditText(object.characterId)) {
        QPainterPath area;
        area.addRect(ToQt(text->bounds));
        return world.map(area);
    }
    // Bitmaps, buttons and other kinds give an empty path, so the depths such a clip masks are not
    // shown.
    return {};
}

const BuiltShape* FrameRenderer::Shape(uint16_t shapeId) {
    if (auto found = m_shapes.find(shapeId); found != m_shapes.end()) {
        return &found->second;
    }
    const swf::ShapeGeometry* geometry = m_dictionary.Shape(shapeId);
    if (!geometry) {
        return nullptr;
    }
    // Each shape is built once and kept, so later frames reuse the same paths.
    return &m_shapes.emplace(shapeId, BuildShape(*geometry)).first->second;
}

} // namespace render
