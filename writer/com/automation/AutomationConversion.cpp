/*
 * Converts automation variants into the writer's argument types. ToInteger widens any numeric
 * variant to 64 bits and checks it against the bounds the caller gives. ToIntegerOf supplies the
 * target type's limits and narrows only when that check passed. Strings and objects are handed on
 * by pointer, and ToText copies a string's bytes after refusing an inner 0.
 */
#include "writer/com/automation/AutomationConversion.h"

#include <limits>
#include <optional>

#include "writer/com/automation/AutomationString.h"
#include "writer/movie/IntegerArguments.h"

namespace quillot::com {

namespace {

HRESULT FromReal(double real, std::int64_t minimum, std::int64_t maximum, std::int64_t& value) {
    const std::optional<std::int64_t> rounded = RoundedInRange(real, minimum, maximum);
    // A real that RoundedInRange cannot place within the bounds is an overflow, as it is for
    // integers.
    if (!rounded) {
        return DISP_E_OVERFLOW;
    }
    value = *rounded;
    return S_OK;
}

HRESULT ToInteger(const VARIANT& argument, std::int64_t minimum, std::int64_t maximum,
                  std::int64_t& value) {
    switch (argument.vt) {
    case VT_I1:
        value = argument.cVal;
        break;
    case VT_UI1:
        value = argument.bVal;
        break;
    case VT_I2:
        value = argument.iVal;
        break;
    case VT_UI2:
        value = argument.uiVal;
        break;
    case VT_BOOL:
        value = argument.boolVal;
        break;
    case VT_I4:
    case VT_INT:
        value = argument.lVal;
        break;
    case VT_UI4:
    case VT_UINT:
        value = argument.ulVal;
        break;
    case VT_I8:
        value = argument.llVal;
        break;
    case VT_UI8:
        // Checked before the cast, because a value above the int64 maximum would turn negative;
        // 2^63 aimed at an int32 fails here. Each caller's maximum is positive, so the cast of
        // maximum keeps its value.
        if (argument.ullVal > static_cast<std::uint64_t>(maximum)) {
            return DISP_E_OVERFLOW;
        }
        value = static_cast<std::int64_t>(argument.ullVal);
        // Returns at once: the value is at most maximum and not negative, and each caller's
        // minimum is 0 or below.
        return S_OK;
    case VT_R4:
        return FromReal(argument.fltVal, minimum, maximum, value);
    case VT_R8:
        return FromReal(argument.dblVal, minimum, maximum, value);
    // Strings, objects, empty and null variants are not numbers.
    default:
        return DISP_E_TYPEMISMATCH;
    }
    // Every widened integer meets the bounds here; for a byte, 256 as VT_I4 or -1 as VT_I2 fails.
    return value < minimum || value > maximum ? DISP_E_OVERFLOW : S_OK;
}

template <class Integer> HRESULT ToIntegerOf(const VARIANT& argument, Integer& value) {
    std::int64_t wide = 0;
    const HRESULT result = ToInteger(argument, std::numeric_limits<Integer>::min(),
                                     std::numeric_limits<Integer>::max(), wide);
    // On failure the caller's value is left as it was.
    if (Succeeded(result)) {
        value = static_cast<Integer>(wide);
    }
    return result;
}

bool IsNothing(const VARIANT& argument) {
    return argument.vt == VT_EMPTY || argument.vt == VT_NULL;
}

} // namespace

HRESULT ToInt32(const VARIANT& argument, std::int32_t& value) {
    return ToIntegerOf(argument, value);
}
HRESULT ToInt16(const VARIANT& argument, std::int16_t& value) {
    return ToIntegerOf(argument, value);
}
HRESULT ToByte(const VARIANT& argument, std::uint8_t& value) {
    return ToIntegerOf(argument, value);
}

HRESULT ToString(const VARIANT& argument, BSTR& value) {
    if (IsNothing(argument)) {
        value = nullptr;
        return S_OK;
    }
    if (argument.vt != VT_BSTR) {
        return DISP_E_TYPEMISMATCH;
    }
    value = argument.bstrVal;
    return S_OK;
}

HRESULT ToUnknown(const VARIANT& argument, IUnknown*& value) {
    if (IsNothing(argument)) {
        value = nullptr;
        return S_OK;
    }
    // Both kinds are read through punkVal.
    if (argument.vt != VT_UNKNOWN && argument.vt != VT_DISPATCH) {
        return DISP_E_TYPEMISMATCH;
    }
    value = argument.punkVal;
    return S_OK;
}

HRESULT ToText(const char* string, std::string& text) {
    const std::string_view view = StringView(string);
    // A view that holds a 0 byte before its end is refused whole, and text is not touched.
    if (view.find('\0') != std::string_view::npos) {
        return E_INVALIDARG;
    }
    text.assign(view);
    return S_OK;
}

} // namespace quillot::com
