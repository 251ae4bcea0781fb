/*
 * Works out, once per run, the numbers the writer needs for each placed frame of a text effect.
 * The constructor clamps the colour period, then builds the frames first to last with MakeFrame.
 * Scale, turn, drift and opacity grow with step = index + 1, so the last frame (index length - 1)
 * reaches the full value; offsets use the index itself. Only these frames are converted with
 * WriterInteger.
 */
#include "editor/generation/TextRun.h"

#include "editor/generation/ArgumentConversion.h"
#include "editor/generation/Twips.h"

#include <cmath>

namespace joyvane {

namespace {

// The value 1.0 in the writer's 16.16 fixed point.
constexpr double kFixedOne = 65536.0;
// With rotate 2 and length 50, step 50 gives 2 × 360 × 65536: two full turns by the last frame.
constexpr double kFullTurn = 65536.0 * 360.0;

} // namespace

// A colour period longer than the run draws on its last frame.
TextRun::TextRun(std::int64_t length, std::int64_t first, std::int64_t last,
                 const TextParameters& parameters, TextOffset offset, double baseScale)
    : m_length(length), m_parameters(parameters), m_offset(offset), m_baseScale(baseScale),
      m_first(first) {
    // With length 25 and colour 30, the period becomes 25, so the frame with index 24 still draws.
    if (m_length < m_parameters.color)
        m_parameters.color = static_cast<std::int32_t>(m_length);
    // An empty range (last < first) reserves nothing and builds no frames.
    if (last >= first)
        m_frames.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int64_t index = first; index <= last; ++index)
        m_frames.push_back(MakeFrame(index));
}

TextRunFrame TextRun::MakeFrame(std::int64_t index) const {
    const double step = static_cast<double>(index + 1);
    const double scale = Scale(step);
    TextRunFrame frame{WriterInteger(scale), Turn(step),        Drift(step), 0, 0, 0,
                       Opacity(step),        DrawsColour(index)};
    SetOffset(frame, index);
    return frame;
}

// A positive scale grows the text to that many times its size over the run;
// a negative one shrinks it from about 1 - scale times down to its size.
double TextRun::Scale(double step) const {
    const double length = static_cast<double>(m_length);
    if (m_parameters.scale > 0)
        return m_parameters.scale / length * step * m_baseScale * kFixedOne;
    if (m_parameters.scale < 0)
        return (m_parameters.scale / length * (length - step) - 1) * (-m_baseScale * kFixedOne);
    return m_baseScale * kFixedOne;
}

std::optional<std::int32_t> TextRun::Turn(double step) const {
    if (m_parameters.rotate == 0)
        return std::nullopt;
    return WriterInteger(m_parameters.rotate / static_cast<double>(m_length) * step * kFullTurn);
}

double TextRun::Drift(double step) const {
    if (m_parameters.shock == 0)
        return 0;
    // The shock adds up to shock pixels in twips at the last step; shock 10 gives 200 twips.
    return m_parameters.shock / static_cast<double>(m_length) * step * kTwipsPerPixel;
}

void TextRun::SetOffset(TextRunFrame& frame, std::int64_t index) const {
    const double j = static_cast<double>(index);
    switch (m_offset) {
    case TextOffset::None:
        return;
    case TextOffset::Move:
        // The text enters 4000 twips right and moves 50 twips left per frame.
        frame.offsetX = 4000 - 50 * j;
        return;
    case TextOffset::Kerning:
        // The spacing between characters grows by one pixel (20 twips) each frame.
        frame.offsetXPerCharacter = kTwipsPerPixel * j;
        return;
    case TextOffset::RollIn:
        frame.offsetX = 300 * 2 - 50 * j;
        return;
    case TextOffset::Sin:
        // The sine's argument is in radians; X and Y move together by up to 300 twips.
        frame.offsetX =
            RoundHalfToEven(300 * std::sin(100.0 / static_cast<double>(m_length) * (j + 1.0)));
        frame.offsetY = frame.offsetX;
        return;
    }
}

std::int64_t TextRun::Opacity(double step) const {
    const double length = static_cast<double>(m_length);
    // Alpha 255 over 25 frames gives round(10.2) = 10 on step 1 and 255 on step 25.
    if (m_parameters.alpha > 0)
        return static_cast<std::int64_t>(RoundHalfToEven(m_parameters.alpha / length * step));
    // Alpha -255 over 25 frames gives 245 on step 1 and 0 on step 25, a fade out.
    if (m_parameters.alpha < 0)
        return static_cast<std::int64_t>(RoundHalfToEven(m_parameters.alpha / length * step + 255));
    return 255;
}

bool TextRun::DrawsColour(std::int64_t index) const {
    // The first test keeps the modulo from a zero period; period 1 draws a new colour on every
    // frame.
    return m_parameters.color != 0 && (index + 1) % m_parameters.color == 0;
}

} // namespace joyvane
