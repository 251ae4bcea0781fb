/*
 * Holds one table of the fields each object kind may have, with the element that stores each
 * field, its numeric range and whether it is a colour. RuleOf finds the rule for a kind and a
 * field, and FieldNamed maps an element name, in any case, to its field. Both scan the table in
 * order.
 */
#include "editor/editing/ObjectField.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace joyvane {

namespace {

using enum ObjectKind;
using enum ObjectField;
// 24 bits of colour: three bytes, blue, green and red.
constexpr std::int32_t kColourMaximum = 0xFFFFFF;
// The 0-based bounds follow from the shown ones by subtracting one. A text shown starting at 1 to
// 10000 is stored as 0 to 9999, and a picture shown ending at -1 is stored as -2.
constexpr FieldRange kPosition{-10000, 10000};

// The ranges are those of the panes' fields, with frames counted from 0:
// a text starts at a shown frame of 1 to 10000 and ends at -10000 to 10000,
// a picture starts at 1 to 100000 and ends at -1 to 100000.
constexpr ObjectFieldRule kRules[] = {
    {Text, StartTime, "StartTime", FieldRange{0, 9999}},
    {Text, EndTime, "EndTime", FieldRange{-10001, 9999}},
    {Text, Content, "Content", std::nullopt},
    {Text, FontName, "FontName", std::nullopt},
    {Text, FontSize, "FontSize", FieldRange{8, 72}},
    {Text, FontColor, "FontColor", FieldRange{0, kColourMaximum}, true},
    {Text, PositionX, "PositionX", kPosition},
    {Text, PositionY, "PositionY", kPosition},
    {Text, EffectName, "EffectName", std::nullopt},
    {Text, ExScale, "ExScale", FieldRange{-10, 10}},
    {Text, ExRotate, "ExRotate", FieldRange{0, 10}},
    {Text, ExShock, "ExShock", FieldRange{-100, 100}},
    {Text, ExColor, "ExColor", FieldRange{0, 100}},
    {Text, ExAlpha, "ExAlpha", FieldRange{-255, 255}},
    {Text, ExSpeed, "ExSpeed", FieldRange{0, 200}},
    {Pic, StartTime, "StartTime", FieldRange{0, 99999}},
    {Pic, EndTime, "EndTime", FieldRange{-2, 99999}},
    {Pic, PositionX, "PositionX", kPosition},
    {Pic, PositionY, "PositionY", kPosition},
    {Pic, Width, "Width", FieldRange{1, 10000}},
    {Pic, Height, "Height", FieldRange{1, 10000}},
    {Pic, EffectName, "EffectName", std::nullopt},
    {Sound, StartTime, "StartTime", FieldRange{0, 99999}},
};

// std::ranges::equal also requires equal lengths, so "starttime" matches "StartTime" but "Start"
// does not. Each char goes through unsigned char because std::tolower is undefined for negative
// values other than EOF.
bool SameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

const ObjectFieldRule* RuleOf(ObjectKind kind, ObjectField field) {
    const auto found = std::ranges::find_if(kRules, [&](const ObjectFieldRule& rule) {
        return rule.kind == kind && rule.field == field;
    });
    // Null when the kind lacks the field; a Sound asked for FontSize gives null.
    return found == std::end(kRules) ? nullptr : found;
}

// The first rule with a matching element decides. An element name always stands for the same
// field, whatever the kind, so that rule's field is the answer.
std::optional<ObjectField> FieldNamed(std::string_view name) {
    for (const ObjectFieldRule& rule : kRules)
        if (SameWord(rule.element, name))
            return rule.field;
    return std::nullopt;
}

} // namespace joyvane
