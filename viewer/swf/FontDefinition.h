#pragma once

#include "viewer/swf/ShapeGeometry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace swf {

class Reader;

// A font as a player keeps it: glyph outlines in font units, the character
// code of each glyph and, when the font has a layout, advances and metrics.
struct FontDefinition {
    // Glyph coordinates are in units of an em square of this size: 1024 for
    // DefineFont and DefineFont2, 20 times finer for DefineFont3.
    static constexpr uint32_t kEmUnits = 1024;
    static constexpr uint32_t kEmUnitsFont3 = 20 * 1024;

    uint16_t fontId = 0;
    std::string name;
    bool bold = false;
    bool italic = false;
    uint32_t emUnits = kEmUnits;
    std::vector<ShapeGeometry> glyphs;
    std::vector<uint16_t> codes;     // empty until a code table was read
    std::vector<int16_t> advances;   // empty without a layout
    int16_t ascent = 0, descent = 0; // in font units, 0 without a layout

    // The glyph index of a character code, or -1.
    int GlyphOf(uint16_t code) const;
    size_t DecodedBytes() const;
};

// DefineFont, DefineFont2 or DefineFont3 (by `tagCode`). The glyphs of one
// font together hold at most limits::kMaxFontRecords records.
FontDefinition ReadFontDefinition(Reader& body, uint16_t tagCode);
// Adds the name, style and code table of a DefineFontInfo or DefineFontInfo2
// whose body has been read up to and including the font identifier.
void ApplyFontInfo(Reader& body, uint16_t tagCode, FontDefinition& font);

} // namespace swf
