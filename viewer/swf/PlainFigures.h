#pragma once

#include <cstdint>
#include <string>

namespace swf {

// Figures as the messages that people read give them.

// A size in the largest unit that keeps it at 1 or more, with at most one
// decimal below 10: "812 bytes", "70 KB", "1.5 MB", "4 GB" (units of 1024).
std::string SizeInWords(std::uint64_t bytes);

// A count with its thousands set apart by spaces: "65 535".
std::string GroupedCount(std::uint64_t count);

} // namespace swf
