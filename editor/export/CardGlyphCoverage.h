#pragma once

#include "editor/document/CardDocument.h"

#include "writer/text/GlyphCoverage.h"

#include <string>
#include <vector>

namespace joyvane {

// The characters of one text that its font cannot draw.
struct TextCoverage {
    std::string objectName;
    std::string faceName;
    std::vector<quillot::UncoveredCharacter> characters;
};

// The card's texts that hold characters their fonts lack, in card order; the
// writer draws those from other installed fonts, or as empty boxes when none
// has them.
std::vector<TextCoverage> CardGlyphCoverage(CardDocument& card);

// One line a character, as "Text_1: "€" (U+20AC) is not in Arial; drawn with
// DejaVu Sans", or "... is in no installed font; drawn as an empty box".
std::vector<std::string> CoverageLines(const std::vector<TextCoverage>& coverage);

// Whether some character has no font at all.
bool HasUndrawableCharacters(const std::vector<TextCoverage>& coverage);

} // namespace joyvane
