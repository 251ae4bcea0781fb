/*
 * Installs SIGINT and SIGTERM handlers that only set one shared atomic flag, and puts the earlier
 * handlers back on destruction.
 */
#include "editor/cli/InterruptFlag.h"

namespace cli {

namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> raised{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void Raise(int) { raised = true; }

} // namespace

InterruptFlag::InterruptFlag() {
    // Cleared on each construction, because the flag is shared, so a signal caught under an
    // earlier instance does not stop the new work.
    raised = false;
    struct sigaction action {};
    action.sa_handler = Raise;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_previousInterrupt);
    sigaction(SIGTERM, &action, &m_previousTerminate);
}

InterruptFlag::~InterruptFlag() {
    sigaction(SIGINT, &m_previousInterrupt, nullptr);
    sigaction(SIGTERM, &m_previousTerminate, nullptr);
}

const std::atomic<bool>& InterruptFlag::Raised() const { return raised; }

} // namespace cli
