#pragma once

#include <string>
#include <string_view>

namespace joyvane {

// How messages name a card object: its name in quotes, cut short when it is
// long (a hand-edited card may give an object a name of any length), so that
// a message stays readable in a box or on one terminal line.
std::string ObjectLabel(std::string_view objectName);

} // namespace joyvane
