/*
 * Turns the text of a card element into a 32-bit integer or colour, and an integer back into text.
 * Spaces, tabs and line ends around the text are dropped. A leading $ marks hexadecimal, read as
 * an unsigned 32-bit pattern and stored in the int32. Any other text is read as signed decimal
 * with an optional plus sign. Failures throw ConversionError with the element path and a problem
 * that quotes the original text.
 */
#include "editor/document/ValueConversion.h"

#include "editor/document/ConversionError.h"
#include "editor/document/QuotedExcerpt.h"

#include <charconv>

namespace joyvane {

namespace {

enum class Parsed { Number, NotANumber, TooLarge };

// Example: "  12\n" gives "12", and text made only of spaces gives an empty view.
std::string_view TrimSpaces(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// The whole of `digits` must be the number: "12abc" is not one.
template <typename Number> Parsed ParseWhole(std::string_view digits, int base, Number& value) {
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, base);
    // Empty digits or trailing characters mean not a number. This is tested before the range
    // error, so "99999999999999999999x" is not a number rather than too large.
    if (digits.empty() || end != last)
        return Parsed::NotANumber;
    if (error == std::errc::result_out_of_range)
        return Parsed::TooLarge;
    return error == std::errc() ? Parsed::Number : Parsed::NotANumber;
}

// Hexadecimal text stands for a bit pattern, so it may reach 0xFFFFFFFF.
Parsed ParseHexadecimal(std::string_view digits, std::int32_t& value) {
    // Read into 64 bits so patterns above 0x7FFFFFFF still parse. $FFFFFFFF becomes -1 in the
    // int32. A pattern past 64 bits is reported as too large by from_chars itself.
    std::uint64_t pattern = 0;
    Parsed parsed = ParseWhole(digits, 16, pattern);
    if (parsed == Parsed::Number && pattern > UINT32_MAX)
        parsed = Parsed::TooLarge;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
    return parsed;
}

// from_chars takes a leading minus but not a plus; cards written by hand may
// carry either.
Parsed ParseDecimal(std::string_view digits, std::int32_t& value) {
    // A plus is dropped only when something other than a minus follows it. So "+-5" stays invalid,
    // and a lone "+" is left for from_chars to refuse.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.remove_prefix(1);
    // The range is checked against int32 after reading into 64 bits: 2147483648 reads, but is
    // refused as too large.
    std::int64_t wide = 0;
    Parsed parsed = ParseWhole(digits, 10, wide);
    if (parsed == Parsed::Number && (wide < INT32_MIN || wide > INT32_MAX))
        parsed = Parsed::TooLarge;
    value = static_cast<std::int32_t>(wide);
    return parsed;
}

} // namespace

std::int32_t ToInteger(std::string_view text, const std::string& elementPath) {
    const std::string_view number = TrimSpaces(text);
    if (number.empty())
        throw ConversionError(elementPath, "is empty, but must hold a whole number");
    std::int32_t value = 0;
    // The $ is looked for after trimming, so " $FF " is hexadecimal 255. A lone "$" leaves empty
    // digits and counts as not a number.
    const bool hexadecimal = number.front() == '$';
    const Parsed parsed =
        hexadecimal ? ParseHexadecimal(number.substr(1), value) : ParseDecimal(number, value);
    if (parsed == Parsed::TooLarge)
        throw ConversionError(elementPath,
                              "holds " + QuotedExcerpt(text) + ", which does not fit in 32 bits");
    if (parsed == Parsed::NotANumber)
        throw ConversionError(elementPath, "holds " + QuotedExcerpt(text) + ", which is not a " +
                                               (hexadecimal ? "hexadecimal" : "whole") + " number");
    return value;
}

std::int32_t ToColour(std::string_view text, const std::string& elementPath) {
    const std::int32_t value = ToInteger(text, elementPath);
    // A hexadecimal pattern with the top bit set, such as $80000000, comes out negative and is
    // refused as a colour.
    if (value < 0)
        throw ConversionError(elementPath, "holds " + QuotedExcerpt(text) +
                                               ", which is no colour (it is negative)");
    return value;
}

std::string FromInteger(std::int32_t value) { return std::to_string(value); }

} // namespace joyvane
