#pragma once

#include "editor/generation/TextRun.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace joyvane {

class WriterPool;
class RandomSource;

// Where a run places the text (or one character): the movie frame of the
// run's frame 0, the base position in twips and the character's index.
struct TextPlace {
    double startFrame;
    double x;
    double y;
    std::size_t character;
};

// The frame step shared by all text effects: each frame places the text (or
// one character) anew with its run's scale, turn, position, colour and
// opacity, and takes away the previous frame's placement. The colour
// carries over from frame to frame and from character to character.
class TextAnimation {
public:
    struct Colour {
        std::int64_t red, green, blue;
        bool operator==(const Colour&) const = default;
    };

    // Colours start at `colour`.
    TextAnimation(WriterPool& pool, RandomSource& random, Colour colour);

    // Places the run's frames from its first to its last.
    void Run(const TextRun& run, const TextPlace& place);
    // The text object was made anew and shows the writer's default fill.
    void NewText() { m_fillSent.reset(); }

private:
    struct Fill {
        Colour colour;
        std::int64_t opacity;
        bool operator==(const Fill&) const = default;
    };

    void Step(const TextRunFrame& frame, std::int64_t index, const TextPlace& place);
    void DrawColour();
    void SendFill(std::int64_t opacity);

    WriterPool& m_pool;
    RandomSource& m_random;
    Colour m_colour;
    // The fill the text object has now; none before the first one is set.
    std::optional<Fill> m_fillSent;
};

} // namespace joyvane
