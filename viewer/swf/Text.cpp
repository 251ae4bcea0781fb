/*
 * Parses the bodies of the two static text tags into one DefineText2 form and prints them as one
 * line of text. ReadStaticTextRecord reads the id, bounds, matrix and two bit widths, then reads
 * records until a zero byte. A record's first byte picks its kind: with the high bit set it is a
 * style change and carries its flags; otherwise it is the glyph count of a run. A running glyph
 * total is passed through every ReadGlyphRun call, so the glyph limit covers the whole tag, not
 * each run.
 */
#include "viewer/swf/Text.h"

#include "viewer/swf/ReadLimits.h"
#include "viewer/swf/Reader.h"

#include <ostream>

namespace swf {

namespace {

// Flags of a style record, after its type bit and three reserved bits.
constexpr uint8_t HasFont = 0x08;
constexpr uint8_t HasColor = 0x04;
constexpr uint8_t HasYOffset = 0x02;
constexpr uint8_t HasXOffset = 0x01;
// An entry's index and advance are stored in 32-bit fields, so a wider bit field would not fit in
// them.
constexpr unsigned MaxFieldBits = 32;

// Fields are read in the order they lie in the body: font id, colour, x offset, y offset, then
// height. Reordering these reads would misread every later field.
TextStyle ReadTextStyle(Reader& body, uint8_t flags, TextVersion version) {
    TextStyle style;
    if (flags & HasFont) {
        style.fontId = body.U16();
    }
    if (flags & HasColor) {
        if (version == TextVersion::Text2) {
            style.color = ReadRgba(body);
        } else {
            const Rgb color = ReadRgb(body);
            // Text1 colours have no alpha, so they are made fully opaque and compare the same as a
            // Text2 colour with alpha 0xFF.
            style.color = Rgba{color.red, color.green, color.blue, 0xFF};
        }
    }
    if (flags & HasXOffset) {
        style.xOffset = body.S16();
    }
    if (flags & HasYOffset) {
        style.yOffset = body.S16();
    }
    // The height belongs to the font flag, but it is stored after the offsets, so it is read last.
    if (flags & HasFont) {
        style.height = body.U16();
    }
    return style;
}

// `glyphs` counts glyphs across all runs of the tag: runs of 100 and 50 make 150. It is checked
// before any entry is read, so an oversized run fails before it is read.
GlyphRun ReadGlyphRun(Reader& body, unsigned count, const DefineText2& tag, size_t& glyphs) {
    glyphs += count;
    if (glyphs > limits::kMaxGlyphsPerText) {
        body.Fail(ReadProblem::TextTooLong, "text has more than " +
                                                std::to_string(limits::kMaxGlyphsPerText) +
                                                " glyphs (kMaxGlyphsPerText)");
    }
    GlyphRun run;
    for (unsigned index = 0; index < count; ++index) {
        GlyphEntry entry;
        // Entries are packed bit after bit, each an unsigned index then a signed advance, at the
        // widths given in the tag header.
        entry.index = body.Bits(tag.glyphBits);
        entry.advance = body.SignedBits(tag.advanceBits);
        run.glyphs.push_back(entry);
    }
    // The next record starts on a byte boundary, so the unused bits after the last entry are
    // skipped.
    body.Align();
    return run;
}

} // namespace

DefineText2 ReadDefineText2(Reader& body) { return ReadStaticTextRecord(body, TextVersion::Text2); }

DefineText2 ReadStaticTextRecord(Reader& body, TextVersion version) {
    DefineText2 tag;
    tag.textId = body.U16();
    tag.bounds = ReadRect(body);
    tag.matrix = ReadMatrix(body);
    tag.glyphBits = body.U8();
    tag.advanceBits = body.U8();
    // Checked before any record is read, so no glyph field is ever read wider than 32 bits.
    if (tag.glyphBits > MaxFieldBits || tag.advanceBits > MaxFieldBits) {
        body.Fail("text glyph fields wider than 32 bits");
    }
    size_t glyphs = 0;
    for (;;) {
        // 0 ends the records. For example, 0x8B is a style record with HasFont, HasYOffset and
        // HasXOffset set, and 0x05 is a run of 5 glyphs.
        const uint8_t first = body.U8();
        if (first == 0) {
            break;
        }
        // Checked before the push, so a tag holds at most kMaxTextRecords records. Reaching the
        // limit is only a failure when one more record follows.
        if (tag.records.size() == limits::kMaxTextRecords) {
            body.Fail(ReadProblem::TextTooLong, "text has more than " +
                                                    std::to_string(limits::kMaxTextRecords) +
                                                    " records (kMaxTextRecords)");
        }
        // The whole byte is passed on; its type bit 0x80 does not overlap the flag bits.
        if (first & 0x80) {
            tag.records.push_back(ReadTextStyle(body, first, version));
        } else {
            // Here `first` is below 0x80 and not zero, so a run has 1 to 127 glyphs.
            tag.records.push_back(ReadGlyphRun(body, first, tag, glyphs));
        }
    }
    return tag;
}

std::ostream& operator<<(std::ostream& out, const TextRecord& record) {
    // A style record prints only the fields that are present.
    if (const auto* style = std::get_if<TextStyle>(&record)) {
        out << "style";
        if (style->fontId)
            out << " font " << *style->fontId;
        if (style->color)
            out << " color " << *style->color;
        if (style->xOffset)
            out << " x " << *style->xOffset;
        if (style->yOffset)
            out << " y " << *style->yOffset;
        if (style->height)
            out << " height " << *style->height;
        return out;
    }
    out << "glyphs";
    // Any record that is not a style is a glyph run; each entry prints as index+advance.
    for (const GlyphEntry& glyph : std::get<GlyphRun>(record).glyphs) {
        out << " " << glyph.index << "+" << glyph.advance;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const DefineText2& tag) {
    out << "DefineText2 id " << tag.textId << " bounds " << tag.bounds << " " << tag.matrix
        << " glyph bits " << int{tag.glyphBits} << " advance bits " << int{tag.advanceBits};
    for (const TextRecord& record : tag.records) {
        out << "; " << record;
    }
    return out << "; end";
}

} // namespace swf
