/*
 * Paints static and edit texts in the painter's current space. Static texts fill glyph outlines
 * from GlyphPaths, one fill per run of same-coloured glyphs. StaticOutline returns the same shapes
 * as a single path. Edit texts draw an optional bordered box, then their initial text with HTML
 * stripped and password masking applied. The text is drawn as font outlines laid out by advances,
 * or else through drawText.
 */
#include "viewer/render/TextPainter.h"

#include "viewer/player/Matrix2D.h"
#include "viewer/render/QtConversions.h"
#include "viewer/swf/ReadLimits.h"

#include <QFont>
#include <QTextDocumentFragment>

namespace render {

namespace {

// Edit text flags (DefineEditText's two flag bytes).
constexpr uint8_t kWordWrap = 0x40;
// kWordWrap, kMultiline and kPassword are tested in flags1, the rest in flags2.
constexpr uint8_t kMultiline = 0x20;
constexpr uint8_t kPassword = 0x10;
constexpr uint8_t kBorder = 0x08;
constexpr uint8_t kHtml = 0x02;
constexpr uint8_t kUseOutlines = 0x01;
// A field keeps two pixels free inside its bounds.
constexpr double kFieldPadding = 2 * kTwipsPerPixel;
// Without a font height, fields use 12-pixel text.
constexpr uint16_t kDefaultHeight = 12 * 20;
// Without layout metrics, a glyph's ascent is taken as 80 % of the height.
constexpr double kDefaultAscent = 0.8;
constexpr swf::Rgba kBlack{0, 0, 0, 0xFF};
constexpr swf::Rgba kWhite{0xFF, 0xFF, 0xFF, 0xFF};

// Layout align 1 is right, 2 centre, 3 justify; 0, any other value or no layout gives left.
Qt::Alignment AlignmentOf(const swf::DefineEditText& text) {
    switch (text.layout ? text.layout->align : 0) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

// Bounds less 40 twips of padding per side plus the layout margins: bounds 0..2000 by 0..400 with
// a 100-twip left margin give x 140..1960 and y 40..360.
QRectF TextArea(const swf::DefineEditText& text) {
    QRectF area(text.bounds.xmin, text.bounds.ymin, text.bounds.xmax - text.bounds.xmin,
                text.bounds.ymax - text.bounds.ymin);
    const double left = text.layout ? text.layout->leftMargin : 0;
    const double right = text.layout ? text.layout->rightMargin : 0;
    return area.adjusted(kFieldPadding + left, kFieldPadding, -kFieldPadding - right,
                         -kFieldPadding);
}

} // namespace

// Font units to text units: height 240 on a 1024-unit em scales by 0.234375, then the glyph's x
// and y move its origin; an unknown font gives scale 0.
QTransform TextPainter::GlyphTransform(const swf::PlacedGlyph& glyph) const {
    const swf::FontDefinition* font = m_dictionary.Font(glyph.fontId);
    const double scale = font ? double(glyph.height) / font->emUnits : 0;
    return QTransform(scale, 0, 0, scale, glyph.x, glyph.y);
}

void TextPainter::PaintStatic(QPainter& painter, const swf::StaticText& text,
                              const player::ColorTransform& transform) {
    painter.save();
    painter.setTransform(ToQt(player::Matrix2D::FromSwf(text.matrix)), true);
    // Glyphs of one colour are filled together: far fewer fills per text.
    QPainterPath run;
    run.setFillRule(Qt::WindingFill);
    // The zeroed start colour is never painted: the run stays empty until the first glyph sets its
    // colour.
    swf::Rgba runColor{};
    for (const swf::PlacedGlyph& glyph : text.glyphs) {
        const QPainterPath* path = m_glyphs.Glyph(glyph.fontId, glyph.glyphIndex);
        if (!path) {
            continue;
        }
        // A colour change flushes the run: glyphs red, red, blue make two fills.
        if (glyph.color != runColor && !run.isEmpty()) {
            painter.fillPath(run, Transformed(runColor, transform));
            run = QPainterPath();
            run.setFillRule(Qt::WindingFill);
        }
        runColor = glyph.color;
        run.addPath(GlyphTransform(glyph).map(*path));
    }
    if (!run.isEmpty()) {
        painter.fillPath(run, Transformed(runColor, transform));
    }
    painter.restore();
}

// Same placement as PaintStatic, but the text matrix is applied to the path rather than the
// painter, and colours play no part.
QPainterPath TextPainter::StaticOutline(const swf::StaticText& text) {
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const swf::PlacedGlyph& glyph : text.glyphs) {
        if (const QPainterPath* path = m_glyphs.Glyph(glyph.fontId, glyph.glyphIndex)) {
            outline.addPath(GlyphTransform(glyph).map(*path));
        }
    }
    return ToQt(player::Matrix2D::FromSwf(text.matrix)).map(outline);
}

QString TextPainter::EditTextContent(const swf::DefineEditText& text) const {
    const std::string& initial = text.initialText ? *text.initialText : std::string();
    QString content = QString::fromUtf8(
        initial.data(), qsizetype(std::min(initial.size(), swf::limits::kMaxEditTextCharacters)));
    if (text.flags2 & kHtml) {
        // Markup is stripped before masking, so the mask has one star per remaining character.
        content = QTextDocumentFragment::fromHtml(content).toPlainText();
    }
    if (text.flags1 & kPassword) {
        content.fill(QLatin1Char('*'));
    }
    return content;
}

void TextPainter::PaintEdit(QPainter& painter, const swf::DefineEditText& text,
                            const player::ColorTransform& transform) {
    // The box is drawn even for an empty field, and before the text so the text lies on top.
    if (text.flags2 & kBorder) {
        const QRectF bounds(text.bounds.xmin, text.bounds.ymin, text.bounds.xmax - text.bounds.xmin,
                            text.bounds.ymax - text.bounds.ymin);
        painter.fillRect(bounds, Transformed(kWhite, transform));
        // A hairline drawn without smoothing stays one crisp pixel wide.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Transformed(kBlack, transform), 0));
        painter.drawRect(bounds);
        painter.restore();
    }
    const QString content = EditTextContent(text);
    if (content.isEmpty()) {
        return;
    }
    const QColor color = Transformed(text.textColor.value_or(kBlack), transform);
    // Falls back to a system font when the field's font cannot draw outlines.
    if (!PaintEditGlyphs(painter, text, content, color)) {
        PaintEditSystemFont(painter, text, content, color);
    }
}

// One line per paragraph, glyphs placed by the font's advances.
bool TextPainter::PaintEditGlyphs(QPainter& painter, const swf::DefineEditText& text,
                                  const QString& content, const QColor& color) {
    if (!(text.flags2 & kUseOutlines) || !text.fontId) {
        return false;
    }
    const swf::FontDefinition* font = m_dictionary.Font(*text.fontId);
    if (!font || font->glyphs.empty() || font->advances.empty()) {
        return false;
    }
    const double height = text.fontHeight.value_or(kDefaultHeight);
    const double scale = height / font->emUnits;
    const QRectF area = TextArea(text);
    // Ascent comes from the font when positive, else 80 % of the height: 240 twips gives 192, so
    // the first baseline sits 192 twips below the area's top.
    const double ascent = font->ascent > 0 ? font->ascent * scale : height * kDefaultAscent;
    const double leading = text.layout ? text.layout->leading : 0;
    double x = area.left();
    double baseline = area.top() + ascent;
    QPainterPath glyphs;
    glyphs.setFillRule(Qt::WindingFill);
    for (const QChar character : content) {
        // Each \n or \r returns to the left edge and lowers the baseline by height plus leading:
        // 240 and 40 move it 280 twips.
        if (character == QLatin1Char('\n') || character == QLatin1Char('\r')) {
            x = area.left();
            baseline += height + leading;
            continue;
        }
        // A character the font has no glyph for is skipped and moves nothing along.
        const int index = font->GlyphOf(character.unicode());
        if (index < 0) {
            continue;
        }
        if (const QPainterPath* path = m_glyphs.Glyph(*text.fontId, uint16_t(index))) {
            glyphs.addPath(QTransform(scale, 0, 0, scale, x, baseline).map(*path));
        }
        // The advance counts even when the glyph's path could not be built.
        x += font->advances[size_t(index)] * scale;
    }
    // All glyphs go in one fill; this path applies no alignment, wrapping or right edge.
    painter.fillPath(glyphs, color);
    return true;
}

void TextPainter::PaintEditSystemFont(QPainter& painter, const swf::DefineEditText& text,
                                      const QString& content, const QColor& color) {
    QFont font;
    if (text.fontId) {
        if (const swf::FontDefinition* definition = m_dictionary.Font(*text.fontId)) {
            font.setFamily(QString::fromUtf8(definition->name.c_str()));
            font.setBold(definition->bold);
            font.setItalic(definition->italic);
        }
    }
    // Sized in twips, as the painter's space is: the text scales with the
    // field like the rest of the movie.
    font.setPixelSize(std::max<int>(1, text.fontHeight.value_or(kDefaultHeight)));
    painter.setFont(font);
    painter.setPen(color);
    // Text always starts at the area's top; only the horizontal alignment comes from the layout.
    int flags = int(AlignmentOf(text)) | Qt::AlignTop;
    if ((text.flags1 & kWordWrap) && (text.flags1 & kMultiline)) {
        flags |= Qt::TextWordWrap;
    }
    painter.drawText(TextArea(text), flags, content);
}

} // namespace render
