/*
 * Writes shape styles, shape records and DefineShape3 tags as single-line text to an ostream. Each
 * record is dispatched through std::visit to the operator for its alternative. A fill style is
 * tested for solid, then gradient, and is otherwise taken to be a bitmap. Style lists print in
 * brackets and records are joined with semicolons, so a whole tag fits on one line.
 */
#include "viewer/swf/Shape.h"

#include "viewer/swf/HexText.h"

#include <ostream>

namespace swf {

namespace {

// The switch has no default, so compilers can warn when an enumerator is added. "?" is returned
// only for a value outside the named ones.
const char* FormName(EdgeForm form) {
    switch (form) {
    case EdgeForm::General:
        return "general";
    case EdgeForm::Vertical:
        return "vertical";
    case EdgeForm::Horizontal:
        return "horizontal";
    }
    return "?";
}

// The separator is empty before the first item. Two styles print as "[a, b]"; an empty list prints
// as "[]".
template <class Style> void PrintList(std::ostream& out, const std::vector<Style>& styles) {
    out << "[";
    const char* separator = "";
    for (const Style& style : styles) {
        out << separator << style;
        separator = ", ";
    }
    out << "]";
}

// Any type other than the two radial kinds prints as "linear", including codes that are not
// gradients at all.
const char* GradientName(uint8_t type) {
    switch (type) {
    case FillType::RadialGradient:
        return "radial";
    case FillType::FocalRadialGradient:
        return "focal";
    default:
        return "linear";
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, const FillStyle& style) {
    // Solid fills print only their colour.
    if (const auto* solid = std::get_if<SolidFill>(&style)) {
        return out << "solid " << solid->color;
    }
    if (const auto* gradient = std::get_if<GradientFill>(&style)) {
        out << GradientName(gradient->type) << " " << gradient->matrix;
        for (const GradientRecord& record : gradient->gradient) {
            // The ratio goes through int so that a byte-sized value prints as a number rather than
            // a character.
            out << " " << int{record.ratio} << ":" << record.color;
        }
        // The focal point is printed only for focal gradients.
        if (gradient->type == FillType::FocalRadialGradient) {
            out << " focus " << gradient->focalPoint;
        }
        // Pad is the default and is left out. Any other spread that is not Reflect prints as
        // "repeat".
        if (gradient->spread != GradientSpread::Pad) {
            out << (gradient->spread == GradientSpread::Reflect ? " reflect" : " repeat");
        }
        if (gradient->interpolation == GradientInterpolation::LinearRgb) {
            out << " linear-rgb";
        }
        return out;
    }
    // Whatever is neither solid nor gradient is taken to be a bitmap; std::get throws if that
    // assumption fails.
    const auto& bitmap = std::get<BitmapFill>(style);
    return out << "bitmap "
               << "0x" << HexDigits(bitmap.type) << " id " << bitmap.bitmapId << " "
               << bitmap.matrix;
}

std::ostream& operator<<(std::ostream& out, const LineStyle& style) {
    return out << style.width << " " << style.color;
}

std::ostream& operator<<(std::ostream& out, const ShapeStyles& styles) {
    out << "fills ";
    PrintList(out, styles.fillStyles);
    out << " lines ";
    PrintList(out, styles.lineStyles);
    // The bit counts are cast to int so that uint8_t values print as digits.
    return out << " bits " << int{styles.numFillBits} << "/" << int{styles.numLineBits};
}

std::ostream& operator<<(std::ostream& out, const StyleChange& record) {
    out << "style";
    if (record.moveTo) {
        // The move's bit width is printed after the slash, e.g. " move (10,20)/6".
        out << " move (" << record.moveTo->x << "," << record.moveTo->y << ")/"
            << int{record.moveTo->moveBits};
    }
    if (record.fillStyle0) {
        out << " fill0 " << *record.fillStyle0;
    }
    if (record.fillStyle1) {
        out << " fill1 " << *record.fillStyle1;
    }
    if (record.lineStyle) {
        out << " line " << *record.lineStyle;
    }
    if (record.newStyles) {
        out << " new " << *record.newStyles;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const StraightEdge& record) {
    return out << "line (" << record.deltaX << "," << record.deltaY << ")/" << int{record.numBits}
               << " " << FormName(record.form);
}

std::ostream& operator<<(std::ostream& out, const CurvedEdge& record) {
    return out << "curve (" << record.controlDeltaX << "," << record.controlDeltaY << ") ("
               << record.anchorDeltaX << "," << record.anchorDeltaY << ")/" << int{record.numBits};
}

std::ostream& operator<<(std::ostream& out, const ShapeRecord& record) {
    // The generic lambda selects the operator<< overload that matches the held alternative.
    std::visit([&out](const auto& alternative) { out << alternative; }, record);
    return out;
}

std::ostream& operator<<(std::ostream& out, const DefineShape3& tag) {
    out << "DefineShape3 id " << tag.shapeId << " bounds " << tag.bounds << " " << tag.styles
        << " records:";
    // The first record follows a space and later ones follow "; ". Records a and b print "records:
    // a; b; end"; with no records the output is "records:; end".
    const char* separator = " ";
    for (const ShapeRecord& record : tag.records) {
        out << separator << record;
        separator = "; ";
    }
    return out << "; end";
}

} // namespace swf
