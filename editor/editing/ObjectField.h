#pragma once

#include "editor/document/ObjectKind.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace joyvane {

// The fields of a card object that an edit may set, each with the element
// it is stored in and, for numbers, the range a typed value is held to.
// Frames are the document's 0-based indices.
enum class ObjectField {
    StartTime,
    EndTime,
    Content,
    FontName,
    FontSize,
    FontColor,
    PositionX,
    PositionY,
    EffectName,
    ExScale,
    ExRotate,
    ExShock,
    ExColor,
    ExAlpha,
    ExSpeed,
    Width,
    Height,
};

struct FieldRange {
    std::int32_t minimum;
    std::int32_t maximum;
};

// A field as one kind of object has it.
struct ObjectFieldRule {
    ObjectKind kind;
    ObjectField field;
    // The element's name, which is also the field's name in joyvane-cli.
    std::string_view element;
    // Numbers are held to this range; texts have none.
    std::optional<FieldRange> range;
    // A colour, stored as decimal text of 0x00BBGGRR.
    bool colour = false;
};

// The rule of the field for that kind, or none when the kind has no such
// field.
const ObjectFieldRule* RuleOf(ObjectKind kind, ObjectField field);
// The field of that element name, compared without regard to case.
std::optional<ObjectField> FieldNamed(std::string_view name);

} // namespace joyvane
