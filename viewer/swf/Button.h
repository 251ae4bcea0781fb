#pragma once

#include "viewer/swf/Color.h"
#include "viewer/swf/DoAction.h"
#include "viewer/swf/Geometry.h"
#include "viewer/swf/Sound.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace swf {

class Reader;

namespace ButtonState {
inline constexpr uint8_t Up = 0x01;
inline constexpr uint8_t Over = 0x02;
inline constexpr uint8_t Down = 0x04;
inline constexpr uint8_t HitTest = 0x08;
} // namespace ButtonState

// One BUTTONRECORD of a DefineButton2: the states it shows in, the character,
// its depth and matrix, and its colour transform.
struct ButtonRecord {
    uint8_t states = 0;
    uint16_t characterId = 0;
    uint16_t depth = 0;
    Matrix matrix;
    ColorTransformWithAlpha colorTransform;
    bool operator==(const ButtonRecord&) const = default;
};

// BUTTONCONDACTION: the condition word (low byte: the transition flags
// IdleToOverDown ... IdleToOverUp; high byte bit 0: OverDownToIdle) and the
// actions run on any of those events.
struct ButtonCondition {
    // The condition bits of the transitions a pointer makes.
    static constexpr uint16_t IdleToOverUp = 0x0001;
    static constexpr uint16_t OverUpToIdle = 0x0002;
    static constexpr uint16_t OverUpToOverDown = 0x0004;
    static constexpr uint16_t OverDownToOverUp = 0x0008;
    static constexpr uint16_t OverDownToOutDown = 0x0010;
    static constexpr uint16_t OutDownToOverDown = 0x0020;
    static constexpr uint16_t OutDownToIdle = 0x0040;
    static constexpr uint16_t IdleToOverDown = 0x0080;
    static constexpr uint16_t OverDownToIdle = 0x0100;

    uint16_t conditions = 0;
    std::vector<ActionRecord> actions;
    bool operator==(const ButtonCondition&) const = default;
};

// DefineButton2 (34).
struct DefineButton2 {
    uint16_t buttonId = 0;
    bool trackAsMenu = false;
    std::vector<ButtonRecord> records;
    std::vector<ButtonCondition> conditions;
    bool operator==(const DefineButton2&) const = default;
};

// DefineButtonCxform (23): the colour transform of a DefineButton's records.
struct DefineButtonCxform {
    uint16_t buttonId = 0;
    ColorTransformWithAlpha colorTransform;
};

// One of the four sounds of DefineButtonSound (17); 0 plays nothing.
struct ButtonSound {
    uint16_t soundId = 0;
    SoundInfo info;
};

// DefineButtonSound: the sounds played on OverUpToIdle, IdleToOverUp,
// OverUpToOverDown and OverDownToOverUp, in that order.
struct DefineButtonSound {
    uint16_t buttonId = 0;
    std::array<ButtonSound, 4> sounds{};
};

// Which button tag a record belongs to: DefineButton records carry no colour
// transform.
enum class ButtonVersion : uint8_t { Button1, Button2 };

DefineButton2 ReadDefineButton2(Reader& body);
// DefineButton (7), in the form of a DefineButton2 whose actions run when the
// button is released over it, as version 1 buttons do.
DefineButton2 ReadDefineButton(Reader& body);
DefineButtonCxform ReadDefineButtonCxform(Reader& body);
DefineButtonSound ReadDefineButtonSound(Reader& body);

std::ostream& operator<<(std::ostream& out, const DefineButton2& tag);

} // namespace swf
