/*
 * Named constants for the SWF tag codes this program reads or writes, along with TagName.
 * Decoders, IndexTags and the shape and text readers compare these values against the code field
 * of tag headers. That field is 10 bits, so every code must stay below 1024. The values are fixed
 * by the file format, so changing one breaks both reading and writing. The constants are listed in
 * numeric order.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace swf {

// Tag codes of the SWF records this program writes or reads.
namespace TagCode {
// IndexTags stops at this code and does not store it.
inline constexpr uint16_t End = 0;
// In IndexTags this tag closes the current frame and is counted in it.
inline constexpr uint16_t ShowFrame = 1;
// The shape codes are passed to ShapeVersionOf, which selects the record version.
inline constexpr uint16_t DefineShape = 2;
inline constexpr uint16_t PlaceObject = 4;
inline constexpr uint16_t RemoveObject = 5;
inline constexpr uint16_t DefineBits = 6;
inline constexpr uint16_t DefineButton = 7;
inline constexpr uint16_t JpegTables = 8;
inline constexpr uint16_t SetBackgroundColor = 9;
inline constexpr uint16_t DefineFont = 10;
// ReadStaticText reads this code as Text1 and any other static text code as Text2.
inline constexpr uint16_t DefineText = 11;
inline constexpr uint16_t DoAction = 12;
inline constexpr uint16_t DefineFontInfo = 13;
inline constexpr uint16_t DefineSound = 14;
inline constexpr uint16_t StartSound = 15;
inline constexpr uint16_t DefineButtonSound = 17;
inline constexpr uint16_t SoundStreamHead = 18;
inline constexpr uint16_t SoundStreamBlock = 19;
inline constexpr uint16_t DefineBitsLossless = 20;
inline constexpr uint16_t DefineBitsJpeg2 = 21;
inline constexpr uint16_t DefineShape2 = 22;
inline constexpr uint16_t DefineButtonCxform = 23;
inline constexpr uint16_t PlaceObject2 = 26;
inline constexpr uint16_t RemoveObject2 = 28;
inline constexpr uint16_t DefineShape3 = 32;
inline constexpr uint16_t DefineText2 = 33;
inline constexpr uint16_t DefineButton2 = 34;
inline constexpr uint16_t DefineBitsJpeg3 = 35;
inline constexpr uint16_t DefineBitsLossless2 = 36;
inline constexpr uint16_t DefineEditText = 37;
inline constexpr uint16_t DefineSprite = 39;
inline constexpr uint16_t FrameLabel = 43;
inline constexpr uint16_t SoundStreamHead2 = 45;
inline constexpr uint16_t DefineMorphShape = 46;
inline constexpr uint16_t DefineFont2 = 48;
inline constexpr uint16_t DefineFontInfo2 = 62;
inline constexpr uint16_t PlaceObject3 = 70;
inline constexpr uint16_t DefineFont3 = 75;
inline constexpr uint16_t DefineShape4 = 83;
inline constexpr uint16_t DefineMorphShape2 = 84;
} // namespace TagCode

// The SWF name of a tag code ("DefineShape3"), or "Unknown".
std::string_view TagName(uint16_t code);

} // namespace swf
