/*
 * Writes one pane value into a card object's field, mirroring the readers in FieldRead. A rule
 * with a range marks a number field and one without marks a text field; the object's kind picks
 * the picture or text element for shared fields. WriteObjectField checks that the FieldValue holds
 * the alternative the rule expects, and clamps a number, before any writer runs. A mismatched
 * value therefore throws a user message naming the rule's element and writes nothing.
 */
#include "editor/editing/FieldWrite.h"

#include <algorithm>
#include <stdexcept>

namespace joyvane {

namespace {

std::int32_t NumberOf(const ObjectFieldRule& rule, const FieldValue& value) {
    const auto* number = std::get_if<std::int32_t>(&value);
    if (!number)
        throw std::runtime_error(std::string(rule.element) + " takes a number.");
    // A number outside the range is held to it, not refused: with a range of 1 to 72, 100 is
    // written as 72 and 0 as 1.
    return std::clamp(*number, rule.range->minimum, rule.range->maximum);
}

const std::string& TextOf(const ObjectFieldRule& rule, const FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        throw std::runtime_error(std::string(rule.element) + " takes a text.");
    // The reference points into `value`, so it stays valid only while the caller's FieldValue
    // lives.
    return *text;
}

void WriteNumber(TXMLObj object, ObjectKind kind, ObjectField field, std::int32_t value) {
    using enum ObjectField;
    if (field == StartTime)
        return object.SetStartTime(value);
    if (field == EndTime)
        return object.SetEndTime(value);
    if (kind == ObjectKind::Pic) {
        TXMLObjPic picture = object.ObjType().ObjPic();
        switch (field) {
        case PositionX:
            return picture.SetPositionX(value);
        case PositionY:
            return picture.SetPositionY(value);
        case Width:
            return picture.SetWidth(value);
        case Height:
            return picture.SetHeight(value);
        default:
            break;
        }
    }
    TXMLObjText text = object.ObjType().ObjText();
    switch (field) {
    case FontSize:
        return text.SetFontSize(value);
    case FontColor:
        return text.SetFontColorValue(value);
    case PositionX:
        return text.SetPositionX(value);
    case PositionY:
        return text.SetPositionY(value);
    case ExScale:
        return text.SetExScale(value);
    case ExRotate:
        return text.SetExRotate(value);
    case ExShock:
        return text.SetExShock(value);
    case ExColor:
        return text.SetExColor(value);
    case ExAlpha:
        return text.SetExAlpha(value);
    case ExSpeed:
        return text.SetExSpeed(value);
    // An unmapped field is a fault in the rules table rather than bad user input, hence
    // std::logic_error and not a message for the user.
    default:
        throw std::logic_error("a number field without a writer");
    }
}

void WriteText(TXMLObj object, ObjectKind kind, ObjectField field, const std::string& value) {
    using enum ObjectField;
    if (kind == ObjectKind::Pic && field == EffectName)
        return object.ObjType().ObjPic().SetEffectName(value);
    TXMLObjText text = object.ObjType().ObjText();
    switch (field) {
    case Content:
        return text.SetContent(value);
    case FontName:
        return text.SetFontName(value);
    case EffectName:
        return text.SetEffectName(value);
    default:
        throw std::logic_error("a text field without a writer");
    }
}

} // namespace

void WriteObjectField(TXMLObj object, const ObjectFieldRule& rule, const FieldValue& value) {
    if (rule.range)
        WriteNumber(object, rule.kind, rule.field, NumberOf(rule, value));
    else
        WriteText(object, rule.kind, rule.field, TextOf(rule, value));
}

} // namespace joyvane
