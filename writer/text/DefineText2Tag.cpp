#include "writer/text/DefineText2Tag.h"

#include <algorithm>

#include "writer/movie/CharacterIds.h"

namespace quillot {

namespace {

constexpr int kDefineText2Code = 33;
// Style record: type 1, three reserved bits, HasFont, HasColor, no offsets.
constexpr std::uint8_t kStyleWithFontAndColor = 0x8C;
constexpr std::uint16_t kTextHeight = 1024;
// A glyph record states its glyph count in 7 bits.
constexpr std::size_t kMaxGlyphsPerRecord = 127;
constexpr std::uint8_t kEndOfRecords = 0;

} // namespace

DefineText2Tag::DefineText2Tag(const SwfRect& bounds, std::uint16_t fontId, PackedRgba color,
                               std::span<const GlyphEntry> glyphs)
    : m_characterId(NextCharacterId()), m_bounds(bounds), m_fontId(fontId), m_color(color),
      m_glyphs(glyphs) {}

namespace {

void PackU8(BitPacker& out, std::uint8_t value) { out.Put(value, 8); }

void PackU16(BitPacker& out, std::uint16_t value) {
    PackU8(out, static_cast<std::uint8_t>(value));
    PackU8(out, static_cast<std::uint8_t>(value >> 8));
}

// The fields before the glyph records and the end mark, at their longest.
constexpr std::size_t kLongestFixedBytes = 2 + kLargestRectBytes + 1 + 2 + 1 + 2 + 4 + 2 + 1;

} // namespace

// Encoded straight into the frame's bytes: a card defines thousands of
// texts, most of a character or a few.
void DefineText2Tag::Write(TagBuffer& out) const {
    std::uint32_t largestIndex = 0;
    int advanceBits = 1;
    for (const GlyphEntry& glyph : m_glyphs) {
        largestIndex = std::max(largestIndex, glyph.index);
        advanceBits = std::max(advanceBits, SignedBitsFor({glyph.advance}));
    }
    const int glyphBits = SignificantBits(largestIndex) + 1;
    const std::size_t recordCount =
        (m_glyphs.size() + kMaxGlyphsPerRecord - 1) / kMaxGlyphsPerRecord;
    const std::size_t glyphRecordBits =
        m_glyphs.size() * static_cast<std::size_t>(glyphBits + advanceBits);
    const std::size_t longest = kLongestFixedBytes + recordCount * 2 + glyphRecordBits / 8;

    const std::size_t tag = out.OpenTag();
    BitPacker body(out.AppendSpace(longest), longest);
    PackU16(body, m_characterId);
    PackRect(body, m_bounds);
    PackMatrix(body, SwfMatrix{});
    PackU8(body, static_cast<std::uint8_t>(glyphBits));
    PackU8(body, static_cast<std::uint8_t>(advanceBits));
    PackU8(body, kStyleWithFontAndColor);
    PackU16(body, m_fontId);
    PackU8(body, static_cast<std::uint8_t>(m_color));
    PackU8(body, static_cast<std::uint8_t>(m_color >> 8));
    PackU8(body, static_cast<std::uint8_t>(m_color >> 16));
    PackU8(body, static_cast<std::uint8_t>(m_color >> 24));
    PackU16(body, kTextHeight);
    PackGlyphRecords(body, glyphBits, advanceBits);
    PackU8(body, kEndOfRecords);
    body.Align();
    out.Shrink(longest - body.Size());
    out.CloseTag(tag, kDefineText2Code);
}

// More glyphs than one record can count go into several records in a row;
// the pen runs on from one to the next. A text without glyphs gets no glyph
// record at all, since a record counting 0 glyphs would read as the end.
void DefineText2Tag::PackGlyphRecords(BitPacker& body, int glyphBits, int advanceBits) const {
    for (std::size_t first = 0; first < m_glyphs.size(); first += kMaxGlyphsPerRecord) {
        const std::size_t count = std::min(kMaxGlyphsPerRecord, m_glyphs.size() - first);
        body.Put(0, 1); // glyph record
        body.Put(static_cast<std::uint32_t>(count), 7);
        for (std::size_t index = first; index < first + count; ++index) {
            body.Put(m_glyphs[index].index, glyphBits);
            body.Put(static_cast<std::uint32_t>(m_glyphs[index].advance), advanceBits);
        }
        body.Align();
    }
}

} // namespace quillot
