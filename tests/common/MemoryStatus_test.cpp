// The About boxes' figures from /proc/meminfo, and how they are printed.
#include "common/MemoryStatus.h"
#include "common/ProductVersion.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Load is the share of memory not available: 340444 of 523760 kB available is 65 %, so the load is
// 35. MemAvailable 0 gives 100, and more available than total gives 0. Field order and a missing
// final newline do not matter; a near-miss key or a key without a number yields the empty default.
TEST(MemoryStatus, ReadsTotalAndLoadFromTheKernelsText) {
    const struct {
        const char* text;
        MemoryStatus expected;
    } cases[] = {
        {"MemTotal:         523760 kB\nMemFree: 1 kB\nMemAvailable:     340444 kB\n", {523760, 35}},
        {"MemAvailable: 0 kB\nMemTotal: 1000 kB", {1000, 100}},
        {"MemTotalX: 5 kB\nMemTotal:\nMemAvailable: 10 kB\n", {}},
        {"MemTotal: 1000 kB\nMemAvailable: 5000 kB\n", {1000, 0}},
        {"", {}},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(ParseMemoryStatus(entry.text), entry.expected) << entry.text;
}

TEST(MemoryStatus, ThisMachineHasMemory) {
    const MemoryStatus status = ReadMemoryStatus();
    EXPECT_GT(status.totalKilobytes, 0u);
    EXPECT_LE(status.loadPercent, 100);
}

// Thousands are grouped with commas, up to the largest 64-bit value.
TEST(MemoryStatus, FiguresArePrintedAsTheAboutBoxesShowThem) {
    const struct {
        std::uint64_t kilobytes;
        const char* expected;
    } cases[] = {
        {0, "0 KB"},
        {999, "999 KB"},
        {1000, "1,000 KB"},
        {523752, "523,752 KB"},
        {16384000, "16,384,000 KB"},
        {18446744073709551615u, "18,446,744,073,709,551,615 KB"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(KilobytesText(entry.kilobytes), entry.expected);
    EXPECT_EQ(LoadText(35), "35 %");
}

TEST(ProductVersion, NamesMajorMinorAndBuild) { EXPECT_EQ(VersionText(), "Version 3.5 (Build 0)"); }

} // namespace
} // namespace common
