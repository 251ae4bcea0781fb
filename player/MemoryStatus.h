#pragma once

#include <cstdint>
#include <string_view>

namespace cardplayer {

// The machine's memory as the About box shows it.
struct MemoryStatus {
    std::uint64_t totalKilobytes = 0;
    int loadPercent = 0; // the share of memory in use, 0 to 100
    bool operator==(const MemoryStatus&) const = default;
};

// From the text of /proc/meminfo: "MemTotal" and "MemAvailable" (kB). A text
// without them gives zeros, which the About box shows as they are.
MemoryStatus ParseMemoryStatus(std::string_view memoryInfo);

// The status of this machine now.
MemoryStatus ReadMemoryStatus();

} // namespace cardplayer
