#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace joyvane {

// A text's "{column}" placeholders: the names between braces, in order. A
// brace without its partner is plain text.
std::vector<std::string> PlaceholderNames(const std::string& text);

// The text with each placeholder replaced by its value; `value` gives none
// for a name it does not know, and then the text is not filled and the first
// such name is returned in `unknown`.
std::optional<std::string>
FillPlaceholders(const std::string& text,
                 const std::function<std::optional<std::string>(const std::string&)>& value,
                 std::string& unknown);

} // namespace joyvane
