#pragma once

#include <string>

namespace joyvane {

// A name from a list, made safe as a file name on any desktop: path
// separators, control characters and the characters other systems forbid
// become "_", leading dots and trailing dots and spaces go (no hidden files,
// no "." or ".."), and a long name is cut at a character's boundary. An empty
// result is `fallback`.
std::string SafeFileName(const std::string& name, const std::string& fallback);

} // namespace joyvane
