/*
 * Maps tag codes to decoder functions through a constant table. Decode<F> adapts each Read
 * function, which returns its own struct, into a function that returns Record. This gives every
 * entry the same TagDecoder type. FindTagDecoder searches the table linearly and returns null for
 * a code with no entry.
 */
#include "viewer/swf/TagDecoders.h"

#include "viewer/swf/TagNames.h"

namespace swf {

namespace {

// The returned struct converts implicitly into the Record variant.
template <auto ReadFunction> Record Decode(Reader& body) { return ReadFunction(body); }

struct DecoderEntry {
    uint16_t code;
    TagDecoder decode;
};

// One line per decoded tag kind.
constexpr DecoderEntry Decoders[] = {
    {TagCode::End, Decode<ReadEnd>},
    {TagCode::ShowFrame, Decode<ReadShowFrame>},
    {TagCode::RemoveObject, Decode<ReadRemoveObject>},
    {TagCode::SetBackgroundColor, Decode<ReadSetBackgroundColor>},
    {TagCode::DoAction, Decode<ReadDoAction>},
    {TagCode::PlaceObject2, Decode<ReadPlaceObject2>},
    {TagCode::DefineShape3, Decode<ReadDefineShape3>},
    {TagCode::DefineFont, Decode<ReadDefineFont>},
    {TagCode::DefineFontInfo, Decode<ReadDefineFontInfo>},
    {TagCode::DefineText2, Decode<ReadDefineText2>},
    {TagCode::DefineBitsJpeg2, Decode<ReadDefineBitsJpeg2>},
    {TagCode::DefineSound, Decode<ReadDefineSound>},
    {TagCode::SoundStreamHead, Decode<ReadSoundStreamHead>},
    {TagCode::StartSound, Decode<ReadStartSound>},
    {TagCode::DefineEditText, Decode<ReadDefineEditText>},
    {TagCode::DefineButton2, Decode<ReadDefineButton2>},
};

} // namespace

// The first matching entry wins. A code with no entry, such as DefineShape, yields nullptr.
TagDecoder FindTagDecoder(uint16_t code) {
    for (const DecoderEntry& entry : Decoders) {
        if (entry.code == code) {
            return entry.decode;
        }
    }
    return nullptr;
}

} // namespace swf
