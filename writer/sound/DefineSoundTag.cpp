/*
 * Writes a DefineSound tag for one encoded sound: its character id, a byte of format flags, the
 * frame count and the encoded data.
 */
#include "writer/sound/DefineSoundTag.h"

#include "writer/movie/CharacterIds.h"

namespace quillot {

namespace {
constexpr int kDefineSoundCode = 14;
constexpr std::uint32_t kFormatUncompressed = 0;
constexpr std::uint32_t kFormatAdpcm = 1;
} // namespace

DefineSoundTag::DefineSoundTag(std::shared_ptr<const EncodedSound> sound)
    : m_sound(std::move(sound)) {}

void DefineSoundTag::Write(TagBuffer& out) const {
    TagBuffer body;
    body.WriteU16(m_characterId.Value());
    body.WriteBits(m_sound->adpcm ? kFormatAdpcm : kFormatUncompressed, 4);
    body.WriteBits(m_sound->format.rateCode, 2);
    body.WriteBits(m_sound->format.sixteenBit ? 1 : 0, 1);
    body.WriteBits(m_sound->format.stereo ? 1 : 0, 1);
    // The four fields above take 4, 2, 1 and 1 bits, one whole byte, so the count starts
    // byte-aligned.
    body.WriteU32(m_sound->sampleCount);
    const std::span<const std::uint8_t> data = m_sound->data.Bytes();
    body.AddExternalBlock(data.data(), data.size());
    WriteTag(out, kDefineSoundCode, body);
}

} // namespace quillot
