#pragma once

#include "viewer/swf/Color.h"
#include "viewer/swf/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace swf {

class Reader;

// The blend modes of PlaceObject3; 0 and Normal both draw over what lies
// under the object.
namespace BlendMode {
inline constexpr uint8_t Normal = 1, Layer = 2, Multiply = 3, Screen = 4, Lighten = 5;
inline constexpr uint8_t Darken = 6, Difference = 7, Add = 8, Subtract = 9, Invert = 10;
inline constexpr uint8_t Alpha = 11, Erase = 12, Overlay = 13, HardLight = 14;
} // namespace BlendMode

// PlaceObject2 (26). Each optional field is present exactly when its flag bit
// was set; the flags byte itself is not kept, since it follows from them.
// Clip actions are never written by this program and are rejected.
struct PlaceObject2 {
    bool move = false;
    uint16_t depth = 0;
    std::optional<uint16_t> characterId{};
    std::optional<Matrix> matrix{};
    std::optional<ColorTransformWithAlpha> colorTransform{};
    std::optional<uint16_t> ratio{};
    std::optional<std::string> name{};
    std::optional<uint16_t> clipDepth{};
    // PlaceObject3 only: the blend mode, when given, and how many filters it
    // lists (a player without filters skips them).
    std::optional<uint8_t> blendMode{};
    size_t filterCount = 0;
    bool operator==(const PlaceObject2&) const = default;
};

PlaceObject2 ReadPlaceObject2(Reader& body);
// Any of PlaceObject, PlaceObject2 and PlaceObject3 (by `tagCode`) in the
// form of a PlaceObject2, for a player: what a static player does not use
// (clip actions, the cache flag) is left unread, and filters are skipped
// and counted. A PlaceObject always
// places a new character.
PlaceObject2 ReadPlacement(Reader& body, uint16_t tagCode);

std::ostream& operator<<(std::ostream& out, const PlaceObject2& tag);

} // namespace swf
