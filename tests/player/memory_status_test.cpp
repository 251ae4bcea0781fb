// The About box's figures from /proc/meminfo.
#include "player/AboutForm.h"
#include "player/MemoryStatus.h"

#include <gtest/gtest.h>

namespace playertest {
namespace {

using cardplayer::MemoryStatus;
using cardplayer::ParseMemoryStatus;

// Each case pins one reading of the text. 340444 kB is exactly 65% of 523760, so the load is 35
// and MemFree plays no part. No available memory gives 100, and more available than total gives 0.
// A MemTotalX line, a MemTotal without a number, or empty text gives the default value.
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

// Reads this machine's real figures, so only bounds are checked: some memory, and a load of at
// most 100.
TEST(MemoryStatus, ThisMachineHasMemory) {
    const MemoryStatus status = cardplayer::ReadMemoryStatus();
    EXPECT_GT(status.totalKilobytes, 0u);
    EXPECT_LE(status.loadPercent, 100);
}

// Digits are grouped in threes with commas; 0 has no separator.
TEST(AboutForm, KilobytesAreGroupedByThousands) {
    EXPECT_EQ(cardplayer::TAboutForm::KilobytesText(523760), QStringLiteral("523,760 KB"));
    EXPECT_EQ(cardplayer::TAboutForm::KilobytesText(16384000), QStringLiteral("16,384,000 KB"));
    EXPECT_EQ(cardplayer::TAboutForm::KilobytesText(0), QStringLiteral("0 KB"));
}

} // namespace
} // namespace playertest
