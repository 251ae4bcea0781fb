#pragma once

#include <atomic>
#include <csignal>

namespace cli {

// While it lives, an interrupt or a termination request (Ctrl+C, kill) does
// not end the program at once but raises a flag, so that long work stops at
// its next step and removes what it had half made.
class InterruptFlag {
public:
    InterruptFlag();
    ~InterruptFlag();
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

    const std::atomic<bool>& Raised() const;

private:
    struct sigaction m_previousInterrupt {};
    struct sigaction m_previousTerminate {};
};

} // namespace cli
