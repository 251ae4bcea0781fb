/*
 * Reads one field of a card object so that a pane can show it. The rule's range decides whether
 * the field is a number or a text. The object's kind decides whether a position comes from the
 * picture element or the text element. Each reader maps an ObjectField to its TXMLObj getter and
 * throws std::logic_error for a field it has no getter for.
 */
#include "editor/editing/FieldRead.h"

#include "editor/document/ConversionError.h"

#include <stdexcept>

namespace joyvane {

namespace {

std::int32_t ReadNumber(TXMLObj object, ObjectKind kind, ObjectField field) {
    using enum ObjectField;
    if (field == StartTime)
        return object.StartTime();
    if (field == EndTime)
        return object.EndTime();
    // For a picture, only position and size are read from its picture element; any other field
    // falls through to the text element below.
    if (kind == ObjectKind::Pic) {
        TXMLObjPic picture = object.ObjType().ObjPic();
        switch (field) {
        case PositionX:
            return picture.PositionX();
        case PositionY:
            return picture.PositionY();
        case Width:
            return picture.Width();
        case Height:
            return picture.Height();
        default:
            break;
        }
    }
    TXMLObjText text = object.ObjType().ObjText();
    switch (field) {
    case FontSize:
        return text.FontSize();
    case FontColor:
        return text.FontColorValue();
    case PositionX:
        return text.PositionX();
    case PositionY:
        return text.PositionY();
    case ExScale:
        return text.ExScale();
    case ExRotate:
        return text.ExRotate();
    case ExShock:
        return text.ExShock();
    case ExColor:
        return text.ExColor();
    case ExAlpha:
        return text.ExAlpha();
    case ExSpeed:
        return text.ExSpeed();
    default:
        throw std::logic_error("a number field without a reader");
    }
}

std::string ReadText(TXMLObj object, ObjectKind kind, ObjectField field) {
    using enum ObjectField;
    if (kind == ObjectKind::Pic && field == EffectName)
        return object.ObjType().ObjPic().EffectName();
    TXMLObjText text = object.ObjType().ObjText();
    switch (field) {
    case Content:
        return text.Content();
    case FontName:
        return text.FontName();
    case EffectName:
        return text.EffectName();
    default:
        throw std::logic_error("a text field without a reader");
    }
}

} // namespace

FieldValue ReadObjectField(TXMLObj object, const ObjectFieldRule& rule) {
    if (!rule.range)
        return ReadText(object, rule.kind, rule.field);
    // Only a ConversionError is turned into a value: for a range of 0 to 100, an element holding
    // no number shows as 0. Any other error reaches the caller.
    try {
        return ReadNumber(object, rule.kind, rule.field);
    } catch (const ConversionError&) {
        return rule.range->minimum;
    }
}

} // namespace joyvane
