/*
 * Reads the process's memory on Linux: resident now from /proc/self/status, peak from getrusage,
 * both converted from kilobytes to megabytes.
 */
#include "ProcessMemory.h"

#include <fstream>
#include <string>
#include <sys/resource.h>

namespace benchmemory {

namespace {
constexpr double kKilobytesPerMegabyte = 1024;
} // namespace

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind at position 0 is a prefix test; stod skips the spaces after "VmRSS:" and stops at
        // the unit.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / kKilobytesPerMegabyte;
    }
    return 0;
}

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

} // namespace benchmemory
