#pragma once

#include <string>
#include <string_view>

namespace joyvane {

// A text read from a card, in quotes for a message, cut short when it is
// long: a hand-edited card may hold texts of any length, and a message must
// stay readable in a box or on one terminal line.
std::string QuotedExcerpt(std::string_view text);

} // namespace joyvane
