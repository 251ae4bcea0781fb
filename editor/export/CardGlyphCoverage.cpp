/*
 * Finds, for each Text object of a card's movie in card order, the characters its font face cannot
 * draw, as reported by quillot::UncoveredCharacters. It then turns that list into one message line
 * per character and tells whether any character lacks even a fallback font. Texts whose characters
 * are all covered are left out, so an empty result means there is nothing to report.
 */
#include "editor/export/CardGlyphCoverage.h"

#include <algorithm>
#include <cstdio>

namespace joyvane {

namespace {

// Encodes one code point as UTF-8 in one to four bytes. For example, U+20AC takes the three-byte
// branch and gives E2 82 AC.
std::string Utf8(char32_t character) {
    std::string bytes;
    if (character < 0x80) {
        bytes += char(character);
    } else if (character < 0x800) {
        bytes += char(0xC0 | (character >> 6));
        bytes += char(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        bytes += char(0xE0 | (character >> 12));
        bytes += char(0x80 | ((character >> 6) & 0x3F));
        bytes += char(0x80 | (character & 0x3F));
    } else {
        bytes += char(0xF0 | (character >> 18));
        bytes += char(0x80 | ((character >> 12) & 0x3F));
        bytes += char(0x80 | ((character >> 6) & 0x3F));
        bytes += char(0x80 | (character & 0x3F));
    }
    return bytes;
}

std::string CodePoint(char32_t character) {
    char text[16];
    // Prints at least four upper-case hex digits, so 0x9 gives U+0009 and 0x1F600 gives U+1F600.
    // The 16-byte buffer holds any char32_t value with its terminator.
    std::snprintf(text, sizeof text, "U+%04X", unsigned(character));
    return text;
}

} // namespace

std::vector<TextCoverage> CardGlyphCoverage(CardDocument& card) {
    std::vector<TextCoverage> coverage;
    for (TXMLObj object : card.Movie().Obj().Items()) {
        if (object.ObjTypeName() != "Text") {
            continue;
        }
        TXMLObjText text = object.ObjType().ObjText();
        const std::string face = text.FontName();
        auto characters = quillot::UncoveredCharacters(face, text.Content());
        if (!characters.empty()) {
            coverage.push_back({object.ObjName(), face, std::move(characters)});
        }
    }
    return coverage;
}

std::vector<std::string> CoverageLines(const std::vector<TextCoverage>& coverage) {
    std::vector<std::string> lines;
    for (const TextCoverage& text : coverage) {
        for (const quillot::UncoveredCharacter& character : text.characters) {
            // Characters below 0x20 are controls such as tab and line end. They are shown by code
            // point alone, so they never land raw inside the message line.
            const std::string shown = character.character < 0x20
                                          ? CodePoint(character.character)
                                          : "\"" + Utf8(character.character) + "\" (" +
                                                CodePoint(character.character) + ")";
            lines.push_back(
                text.objectName + ": " + shown +
                (character.fallbackFamily
                     ? " is not in " + text.faceName + "; drawn with " + *character.fallbackFamily
                     : " is in no installed font; drawn as an empty box"));
        }
    }
    return lines;
}

bool HasUndrawableCharacters(const std::vector<TextCoverage>& coverage) {
    // Returns false for an empty list. A character counts only when no fallback family was found
    // for it.
    return std::any_of(coverage.begin(), coverage.end(), [](const TextCoverage& text) {
        return std::any_of(text.characters.begin(), text.characters.end(),
                           [](const auto& character) { return !character.fallbackFamily; });
    });
}

} // namespace joyvane
