#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// The machine's memory as the About boxes of the editor and the Player show it.
struct MemoryStatus {
    std::uint64_t totalKilobytes = 0;
    int loadPercent = 0; // the share of memory in use, 0 to 100
    bool operator==(const MemoryStatus&) const = default;
};

// From the text of /proc/meminfo: "MemTotal" and "MemAvailable" (kB). A text
// without them gives zeros, which the About boxes show as they are.
MemoryStatus ParseMemoryStatus(std::string_view memoryInfo);

// The status of this machine now.
MemoryStatus ReadMemoryStatus();

// "523,760 KB": whole kilobytes with a comma between groups of thousands,
// whatever the user's locale, as both About boxes print it.
std::string KilobytesText(std::uint64_t kilobytes);

// "35 %": the memory load as the About boxes print it.
std::string LoadText(int loadPercent);

} // namespace common
