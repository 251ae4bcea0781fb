#include "editor/generation/TextAnimation.h"

#include "editor/generation/RandomSource.h"
#include "editor/generation/WriterPool.h"

namespace joyvane {

namespace {

// Random colour components stop one short of full intensity.
constexpr int kColourChoices = 255;

} // namespace

TextAnimation::TextAnimation(WriterPool& pool, RandomSource& random, Colour colour)
    : m_pool(pool), m_random(random), m_colour(colour) {}

void TextAnimation::Run(const TextRun& run, const TextPlace& place) {
    for (std::int64_t index = run.First(); index <= run.Last(); ++index)
        Step(run.Frame(index), index, place);
}

// A run entered after its frame 0 still takes away a previous placement
// first, as every later frame does.
void TextAnimation::Step(const TextRunFrame& frame, std::int64_t index, const TextPlace& place) {
    m_pool.GotoFrame(place.startFrame + static_cast<double>(index));
    if (index > 0)
        m_pool.RemoveObject(kTextObject);
    m_pool.Scale(kTextObject, frame.scale, frame.scale);
    if (frame.turn)
        m_pool.Rotate(kTextObject, *frame.turn);
    const double offsetX =
        frame.offsetX + frame.offsetXPerCharacter * static_cast<double>(place.character);
    m_pool.Translate(kTextObject, place.x + frame.drift + offsetX,
                     place.y + frame.drift + frame.offsetY);
    if (frame.drawsColour)
        DrawColour();
    SendFill(frame.opacity);
    m_pool.AddObject(kTextObject);
}

void TextAnimation::DrawColour() {
    m_random.Reseed();
    m_colour.red = m_random.Next(kColourChoices);
    m_colour.green = m_random.Next(kColourChoices);
    m_colour.blue = m_random.Next(kColourChoices);
}

// Every fill the writer is given defines the text again under a new
// character identifier, even the same fill; a fill that has not changed is
// therefore not given again. A per-character effect would otherwise define
// each character once per frame, and a few long texts would outrun the
// identifiers a movie can hold.
void TextAnimation::SendFill(std::int64_t opacity) {
    const Fill fill{m_colour, opacity};
    if (m_fillSent == fill)
        return;
    m_pool.SetSolidFill(kTextObject, fill.colour.red, fill.colour.green, fill.colour.blue,
                        fill.opacity);
    m_fillSent = fill;
}

} // namespace joyvane
