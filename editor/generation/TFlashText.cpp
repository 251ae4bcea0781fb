#include "editor/generation/TFlashText.h"

#include "editor/generation/Twips.h"

#include "editor/generation/ArgumentConversion.h"
#include "editor/generation/GenerationHost.h"

#include "editor/document/CardDocument.h"

#include "writer/movie/MovieLimits.h"

#include <algorithm>
#include <string>

namespace joyvane {

namespace {

constexpr double kGlyphUnits = 1024;
// The text's line sits this many pixels below its `PositionY`.
constexpr std::int32_t kLineOffsetPixels = 5;
// A run whose frames lie beyond what a movie can hold is cut there, so a
// hand-written speed of millions of frames costs no more than a full movie.
constexpr std::int64_t kLastMovieFrame = quillot::kMaxFrameCount - 1;

} // namespace

void TFlashText::Load(TXMLObj object) {
    m_objName = object.ObjName();
    m_layer = object.Layer();
    m_startTime = object.StartTime();
    m_endTime = object.EndTime();
    TXMLObjText text = object.ObjType().ObjText();
    m_positionX = text.PositionX();
    m_positionY = text.PositionY();
    m_effectName = text.EffectName();
    m_content = text.Content();
    m_textUnit = text.TextUnit();
    m_fontName = text.FontName();
    m_fontSize = text.FontSize();
    m_fontColor = text.FontColorValue();
    m_exScale = text.ExScale();
    m_exRotate = text.ExRotate();
    m_exShock = text.ExShock();
    m_exColor = text.ExColor();
    m_exAlpha = text.ExAlpha();
    m_exSpeed = text.ExSpeed();
}

void TFlashText::CompileStep() {
    const std::vector<std::string> characters = SplitCharacters(m_content);
    if (characters.empty())
        return;
    if (characters.size() > kMaxCharacters) {
        m_context.host.ReportObjectError(m_objName, kErrorMessage,
                                         "It has " + std::to_string(characters.size()) +
                                             " characters; a text may have at most " +
                                             std::to_string(kMaxCharacters) +
                                             ", so it is left out of the movie.");
        return;
    }
    const TextEffect* effect = FindTextEffect(m_effectName);
    if (effect == nullptr)
        return;
    const TextAnimation::Colour colour{m_fontColor & 0xFF, (m_fontColor >> 8) & 0xFF,
                                       (m_fontColor >> 16) & 0xFF};
    TextAnimation animation(m_context.pool, m_context.random, colour);
    if (effect->heartBeat)
        RunHeartBeat(*effect, characters, animation);
    else if (effect->mode == GlyphMode::PerCharacter)
        RunPerCharacter(*effect, characters, animation);
    else
        RunWholeString(*effect, animation);
}

TextParameters TFlashText::Parameters(const TextEffect& effect) const {
    return {effect.scale.value_or(m_exScale), effect.rotate.value_or(m_exRotate), m_exShock,
            effect.color.value_or(m_exColor), effect.alpha.value_or(m_exAlpha)};
}

// The plain effect takes its speed from the document, where 0 stands for
// the speed of a new text.
std::int32_t TFlashText::Speed(const TextEffect& effect) const {
    if (effect.speed)
        return *effect.speed;
    return m_exSpeed == 0 ? 9 : m_exSpeed;
}

// A negative speed gives an empty run, and then there is no placement for
// the closing removal to take away.
void TFlashText::RunWholeString(const TextEffect& effect, TextAnimation& animation) {
    m_glyphs.SetUpWholeString(m_context.pool, m_fontName, m_content);
    const std::int64_t length = std::int64_t{Speed(effect)} + 1;
    const std::int64_t start = m_startTime;
    // Frames before 0 show nothing, so a run is entered at frame 0 at the earliest.
    const std::int64_t first = std::max<std::int64_t>(0, -start);
    const std::int64_t last = std::min(length - 1, kLastMovieFrame - start);
    const TextRun run(length, first, last, Parameters(effect), effect.offset, BaseScale());
    animation.Run(run, {static_cast<double>(start), WholeStringX(), LineY(), 0});
    if (effect.removeLast && last == length - 1 && first <= last)
        m_context.pool.RemoveObject(kTextObject);
    const std::int64_t shown = std::max<std::int64_t>(0, last - first + 1);
    m_context.pool.CountPlacementsOutsideMovie(std::max<std::int64_t>(0, length) - shown);
}

// Every character runs the same frames, so the run is worked out once.
void TFlashText::RunPerCharacter(const TextEffect& effect,
                                 const std::vector<std::string>& characters,
                                 TextAnimation& animation) {
    m_glyphs.SplitIntoCharacters(m_context.pool, m_fontName, characters);
    const std::int32_t length = Speed(effect) + 1;
    const TextRun run(length, 0, length - 1, Parameters(effect), effect.offset, BaseScale());
    const double y = LineY();
    for (std::size_t character = 0; character < characters.size(); ++character) {
        m_glyphs.MakeCharacterText(m_context.pool, character);
        animation.NewText();
        const double start = m_startTime + effect.stagger * static_cast<double>(character);
        animation.Run(run, {start, CharacterX(character), y, character});
    }
}

// Each character beats once: it grows in a first run, whose last placement
// is taken away at once, then shrinks back in a second run starting on that
// same frame.
void TFlashText::RunHeartBeat(const TextEffect& effect, const std::vector<std::string>& characters,
                              TextAnimation& animation) {
    m_glyphs.SplitIntoCharacters(m_context.pool, m_fontName, characters);
    const std::int32_t length = static_cast<std::int32_t>(RoundHalfToEven(Speed(effect) / 2.0)) + 1;
    TextParameters parameters = Parameters(effect);
    parameters.scale = 2;
    const TextRun growing(length, 0, length - 1, parameters, effect.offset, BaseScale());
    parameters.scale = -2;
    const TextRun shrinking(length, 0, length - 1, parameters, effect.offset, BaseScale());
    const double y = LineY();
    for (std::size_t character = 0; character < characters.size(); ++character) {
        m_glyphs.MakeCharacterText(m_context.pool, character);
        animation.NewText();
        const double x = CharacterX(character);
        animation.Run(growing, {m_startTime + 0.0, x, y, character});
        m_context.pool.RemoveObject(kTextObject);
        animation.Run(shrinking, {m_startTime + 0.0 + (length - 1), x, y, character});
    }
}

StageBounds TFlashText::RestingBounds() {
    m_context.pool.MakeFont(kFontObject, m_fontName);
    const double width = m_context.pool.GetTextWidth(kFontObject, m_fontName, m_content);
    const double pixelsPerUnit = BaseScale() / kTwipsPerPixel;
    return {static_cast<double>(m_positionX), static_cast<double>(m_positionY) + kLineOffsetPixels,
            width * pixelsPerUnit, kGlyphUnits * pixelsPerUnit};
}

// Fonts are drawn at 1024 units to the em; a point becomes 1.4 pixels.
double TFlashText::BaseScale() const { return m_fontSize * 28.0 / kGlyphUnits; }

// The writer scales about the centre of the bounds; these terms move the
// scaled box back so that it starts at the text's position.
double TFlashText::WholeStringX() const {
    const double width = m_glyphs.TextWidth();
    return static_cast<double>(m_positionX) * kTwipsPerPixel - (width - width * BaseScale()) / 2;
}

double TFlashText::CharacterX(std::size_t character) const {
    const TTextUnit& unit = m_glyphs.Units()[character];
    const double width = unit.CharWidth;
    return static_cast<double>(m_positionX) * kTwipsPerPixel - (width - width * BaseScale()) / 2 +
           BaseScale() * unit.CharLeft;
}

double TFlashText::LineY() const {
    return (m_positionY + 0.0 + kLineOffsetPixels) * kTwipsPerPixel -
           (kGlyphUnits - kGlyphUnits * BaseScale()) / 2;
}

} // namespace joyvane
