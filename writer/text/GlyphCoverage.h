#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillot {

// A character of a text that the text's face cannot draw, and the installed
// font that draws it instead, as the writer does when it builds the glyph;
// none when no installed font has it, and the face's replacement glyph (an
// empty box) stands in its place.
struct UncoveredCharacter {
    char32_t character = 0;
    std::optional<std::string> fallbackFamily;
    bool operator==(const UncoveredCharacter&) const = default;
};

// The characters of the text, each once and in order of first use, that the
// face named `faceName` lacks.
std::vector<UncoveredCharacter> UncoveredCharacters(const std::string& faceName,
                                                    std::string_view text);

} // namespace quillot
