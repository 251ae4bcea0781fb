#pragma once

#include "editor/generation/TextEffect.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace joyvane {

// The effect parameters of a text object, with the effect's fixed values
// already put in place of the document's.
struct TextParameters {
    std::int32_t scale = 0;
    std::int32_t rotate = 0;
    std::int32_t shock = 0;
    std::int32_t color = 0;
    std::int32_t alpha = 0;
};

// What one frame of a run gives the placement of any character on it: all
// that depends on the frame's index alone. Scale and turn are already
// converted for the writer.
struct TextRunFrame {
    std::int32_t scale;               // 16.16, both axes
    std::optional<std::int32_t> turn; // degrees × 65536, for effects that turn
    double drift;                     // twips the shock adds to both coordinates
    double offsetX;
    double offsetY;
    // Twips by which each character lies further right than the one before.
    double offsetXPerCharacter;
    std::int64_t opacity;
    // The text takes a new random colour on this frame.
    bool drawsColour;
};

// The frames of one run of a text effect, worked out once per text and
// shared by every character that runs it. A run is `length` frames long (up
// to 2^31, a document's longest speed plus one), but only the frames `first`
// to `last` are placed; the numbers of the others are never converted, so
// they cannot refuse the run.
//
// The text keeps its font size through a run without a scale and stays
// opaque through one without an alpha: every run of a text has the same
// parameters, except Heart Beat's, which both scale.
class TextRun {
public:
    TextRun(std::int64_t length, std::int64_t first, std::int64_t last,
            const TextParameters& parameters, TextOffset offset, double baseScale);

    std::int64_t First() const { return m_first; }
    std::int64_t Last() const { return m_first + static_cast<std::int64_t>(m_frames.size()) - 1; }
    const TextRunFrame& Frame(std::int64_t index) const {
        return m_frames[static_cast<std::size_t>(index - m_first)];
    }

private:
    TextRunFrame MakeFrame(std::int64_t index) const;
    double Scale(double step) const;
    std::optional<std::int32_t> Turn(double step) const;
    double Drift(double step) const;
    void SetOffset(TextRunFrame& frame, std::int64_t index) const;
    std::int64_t Opacity(double step) const;
    bool DrawsColour(std::int64_t index) const;

    std::int64_t m_length;
    TextParameters m_parameters;
    TextOffset m_offset;
    double m_baseScale;
    std::int64_t m_first;
    std::vector<TextRunFrame> m_frames;
};

} // namespace joyvane
