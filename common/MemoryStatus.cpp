/*
 * Reads /proc/meminfo into a bounded buffer, picks the MemTotal and MemAvailable lines out of it
 * and turns them into a total and a whole-percent load. ParseMemoryStatus takes any text, so it
 * works apart from the file read, and two helpers format the results.
 */
#include "common/MemoryStatus.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace common {

namespace {

constexpr char kMemoryInfoPath[] = "/proc/meminfo";
// /proc/meminfo is a few kilobytes; reading stops well past that.
constexpr std::size_t kLongestMemoryInfo = 64 * 1024;
constexpr std::uint64_t kWholePercent = 100;

// The number after "Name:" at the start of a line, or 0 without one.
std::uint64_t Field(std::string_view text, std::string_view name) {
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the text's end; start then passes the size and the
        // loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The name must be followed directly by a colon, so a longer field name that begins with
        // it does not match.
        if (line.size() <= name.size() || !line.starts_with(name) || line[name.size()] != ':')
            continue;
        const std::size_t digits = line.find_first_not_of(' ', name.size() + 1);
        std::uint64_t value = 0;
        if (digits != std::string_view::npos)
            std::from_chars(line.data() + digits, line.data() + line.size(), value);
        return value;
    }
    return 0;
}

} // namespace

MemoryStatus ParseMemoryStatus(std::string_view memoryInfo) {
    const std::uint64_t total = Field(memoryInfo, "MemTotal");
    // Capping available at total keeps the subtraction below from wrapping: total 1000 and
    // available 650 give 350 * 100 / 1000 = 35.
    const std::uint64_t available = std::min(Field(memoryInfo, "MemAvailable"), total);
    if (total == 0)
        return {};
    return {total, static_cast<int>((total - available) * kWholePercent / total)};
}

MemoryStatus ReadMemoryStatus() {
    std::ifstream file(kMemoryInfoPath);
    std::string text(kLongestMemoryInfo, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ParseMemoryStatus(text);
}

std::string KilobytesText(std::uint64_t kilobytes) {
    constexpr std::size_t kGroupDigits = 3;
    std::string digits = std::to_string(kilobytes);
    // Commas go in from the right: 1234567 becomes 1234,567, then 1,234,567.
    for (std::size_t end = digits.size(); end > kGroupDigits; end -= kGroupDigits)
        digits.insert(end - kGroupDigits, 1, ',');
    return digits + " KB";
}

std::string LoadText(int loadPercent) { return std::to_string(loadPercent) + " %"; }

} // namespace common
