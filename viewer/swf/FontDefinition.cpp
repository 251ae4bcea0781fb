/*
 * Builds the drawable FontDefinition from DefineFont, DefineFont2 and DefineFont3, and fills in
 * name, style and codes from DefineFontInfo. The readers take the rest of the body as one Window
 * and open readers at offsets inside it, so glyphs are read from their stated offsets rather than
 * in sequence. A running count of glyph edges across the whole font is held against
 * kMaxFontRecords. A DefineFontInfo is applied to a font already built, and its codes replace the
 * font's, capped at the glyph count.
 */
#include "viewer/swf/FontDefinition.h"

#include "viewer/swf/ReadLimits.h"
#include "viewer/swf/Reader.h"
#include "viewer/swf/TagNames.h"

#include <algorithm>

namespace swf {

namespace {

// DefineFont2/3 flags byte.
constexpr uint8_t kHasLayout = 0x80;
constexpr uint8_t kWideOffsets = 0x08;
constexpr uint8_t kWideCodes = 0x04;
constexpr uint8_t kItalic = 0x02;
constexpr uint8_t kBold = 0x01;
// DefineFontInfo flags byte.
constexpr uint8_t kInfoItalic = 0x04;
// DefineFontInfo keeps bold and italic one bit higher than the DefineFont2/3 flags byte, with wide
// codes in bit 0.
constexpr uint8_t kInfoBold = 0x02;
constexpr uint8_t kInfoWideCodes = 0x01;

// The rest of a reader's window, as bytes with their absolute offset, so that
// offset tables can open readers anywhere inside it.
struct Window {
    // The window's bytes; base is the absolute offset of bytes[0] and code is the tag code used in
    // messages.
    std::span<const uint8_t> bytes;
    size_t base = 0;
    uint16_t code = 0;

    // Start and end are relative to the window, and callers must keep start <= end <=
    // bytes.size(), as subspan requires.
    Reader At(size_t start, size_t end) const {
        return Reader(bytes.subspan(start, end - start), base + start, code);
    }
};

Window Rest(Reader& body, uint16_t code) {
    // The offset is taken before Bytes consumes the rest, so base is the absolute offset of the
    // window's first byte.
    const size_t base = body.AbsoluteOffset();
    return {body.Bytes(body.Remaining()), base, code};
}

std::vector<uint32_t> ReadOffsetTable(Reader& table, size_t count, bool wide) {
    std::vector<uint32_t> offsets;
    for (size_t index = 0; index < count; ++index) {
        // Wide tables hold 32-bit entries and narrow ones 16-bit; both are widened to 32 bits.
        offsets.push_back(wide ? table.U32() : table.U16());
    }
    return offsets;
}

// Reads glyph i from offsets[i] to offsets[i + 1] (or `end` for the last),
// checking that the offsets rise and stay inside the window.
void ReadGlyphs(const Window& window, const std::vector<uint32_t>& offsets, size_t end,
                FontDefinition& font) {
    // Edges are summed across glyphs, so the limit applies to the whole font, not to each glyph.
    size_t records = 0;
    for (size_t index = 0; index < offsets.size(); ++index) {
        const size_t start = offsets[index];
        const size_t stop = index + 1 < offsets.size() ? offsets[index + 1] : end;
        // start > stop catches falling offsets and the size test catches ranges past the window;
        // the empty reader at 0 exists only to raise the failure with the window's base and tag
        // code.
        if (start > stop || stop > window.bytes.size()) {
            window.At(0, 0).Fail("font glyph " + std::to_string(index) + " offset " +
                                 std::to_string(start) + " out of order or past the tag");
        }
        Reader glyph = window.At(start, stop);
        font.glyphs.push_back(ReadGlyphGeometry(glyph));
        records += font.glyphs.back().edges.size();
        if (records > limits::kMaxFontRecords) {
            glyph.Fail(ReadProblem::FontTooLarge, "font has more than " +
                                                      std::to_string(limits::kMaxFontRecords) +
                                                      " glyph records (kMaxFontRecords)");
        }
    }
}

FontDefinition ReadFont1(Reader& body, uint16_t fontId) {
    FontDefinition font;
    font.fontId = fontId;
    if (body.AtEnd()) {
        return font;
    }
    const Window window = Rest(body, TagCode::DefineFont);
    Reader table = window.At(0, window.bytes.size());
    // The first offset gives the table length: 8 means four 2-byte entries and four glyphs.
    const uint16_t first = table.U16();
    if (first == 0 || first % 2 != 0) {
        table.Fail("font offset table starts at " + std::to_string(first));
    }
    // The offset reader is capped at the window size, so a first offset larger than the body runs
    // out of bytes in this reader rather than in At's subspan.
    Reader offsetsReader = window.At(0, std::min<size_t>(first, window.bytes.size()));
    ReadGlyphs(window, ReadOffsetTable(offsetsReader, first / 2u, false), window.bytes.size(),
               font);
    return font;
}

void ReadLayout(Reader& layout, FontDefinition& font) {
    font.ascent = layout.S16();
    font.descent = layout.S16();
    // Leading is read only to step past it.
    layout.S16(); // leading
    // One advance is read per glyph already parsed, so ReadLayout must run after ReadGlyphs.
    for (size_t index = 0; index < font.glyphs.size(); ++index) {
        font.advances.push_back(layout.S16());
    }
    // The bounds and kerning tables that follow do not change what is drawn.
}

FontDefinition ReadFont2(Reader& body, uint16_t tagCode, uint16_t fontId) {
    FontDefinition font;
    font.fontId = fontId;
    const uint8_t flags = body.U8();
    body.U8(); // language code
    // The name-length byte is read first and used as the count for Bytes.
    const auto name = body.Bytes(body.U8());
    font.name.assign(name.begin(), name.end());
    font.bold = flags & kBold;
    font.italic = flags & kItalic;
    // DefineFont3 glyphs are measured on the larger em square.
    font.emUnits =
        tagCode == TagCode::DefineFont3 ? FontDefinition::kEmUnitsFont3 : FontDefinition::kEmUnits;
    const size_t glyphCount = body.U16();
    const Window window = Rest(body, tagCode);
    Reader table = window.At(0, window.bytes.size());
    const bool wideOffsets = flags & kWideOffsets;
    // The table has glyphCount entries, counted from the window start, as is the code table offset
    // that follows them.
    std::vector<uint32_t> offsets = ReadOffsetTable(table, glyphCount, wideOffsets);
    // A body ending right after the offsets returns with no glyphs parsed, whatever glyphCount
    // says.
    if (table.AtEnd()) {
        return font; // no glyphs and no code table offset
    }
    const size_t codeTable = wideOffsets ? table.U32() : table.U16();
    if (codeTable > window.bytes.size()) {
        table.Fail("code table offset " + std::to_string(codeTable) + " past the tag");
    }
    // The code table follows the last glyph, so it marks where that glyph ends.
    ReadGlyphs(window, offsets, codeTable, font);
    Reader codes = window.At(codeTable, window.bytes.size());
    // DefineFont3 always uses 16-bit codes, whatever the flag says.
    const bool wideCodes = (flags & kWideCodes) || tagCode == TagCode::DefineFont3;
    for (size_t index = 0; index < glyphCount; ++index) {
        font.codes.push_back(wideCodes ? codes.U16() : codes.U8());
    }
    // The layout follows the code table directly, so it is read from the same reader after the
    // codes.
    if (flags & kHasLayout) {
        ReadLayout(codes, font);
    }
    return font;
}

} // namespace

int FontDefinition::GlyphOf(uint16_t code) const {
    // A linear search returns the first match, so a duplicate code maps to the lower glyph index;
    // -1 means no glyph has the code.
    auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

// Capacities rather than sizes are counted, plus each glyph's own estimate.
size_t FontDefinition::DecodedBytes() const {
    size_t bytes = sizeof(FontDefinition) + name.size() + codes.capacity() * sizeof(uint16_t) +
                   advances.capacity() * sizeof(int16_t);
    for (const ShapeGeometry& glyph : glyphs) {
        bytes += glyph.DecodedBytes();
    }
    return bytes;
}

FontDefinition ReadFontDefinition(Reader& body, uint16_t tagCode) {
    const uint16_t fontId = body.U16();
    // Every other code is read in the DefineFont2/3 layout.
    if (tagCode == TagCode::DefineFont) {
        return ReadFont1(body, fontId);
    }
    return ReadFont2(body, tagCode, fontId);
}

void ApplyFontInfo(Reader& body, uint16_t tagCode, FontDefinition& font) {
    const auto name = body.Bytes(body.U8());
    font.name.assign(name.begin(), name.end());
    const uint8_t flags = body.U8();
    font.bold = flags & kInfoBold;
    font.italic = flags & kInfoItalic;
    // DefineFontInfo2 always uses 16-bit codes and has a language byte after the flags.
    const bool wide = (flags & kInfoWideCodes) || tagCode == TagCode::DefineFontInfo2;
    if (tagCode == TagCode::DefineFontInfo2) {
        body.U8(); // language code
    }
    // The old codes are dropped; reading stops at the glyph count or the body end, whichever comes
    // first, so a short table leaves later glyphs without codes.
    font.codes.clear();
    for (size_t index = 0; index < font.glyphs.size() && !body.AtEnd(); ++index) {
        font.codes.push_back(wide ? body.U16() : body.U8());
    }
}

} // namespace swf
