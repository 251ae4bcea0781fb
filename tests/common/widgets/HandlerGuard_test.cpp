// The guard between Qt's event loop and a command: whatever the command
// throws reaches the report, never the loop, and the program goes on.
#include "common/widgets/HandlerGuard.h"
#include "support/GuiApplication.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace common {
namespace {

// Each case runs its work under RunGuarded with a reporter that collects messages. Work that
// returns gives true and no report. A runtime_error is expected to pass on its own message, while
// bad_alloc and a thrown non-exception get fixed sentences. Every failure yields exactly one
// report.
TEST(HandlerGuard, EveryKindOfFailureBecomesOneReport) {
    const struct {
        const char* name;
        std::function<void()> work;
        bool finishes;
        const char* report;
    } cases[] = {
        {"finishes", [] {}, true, nullptr},
        {"runtime_error", [] { throw std::runtime_error("card.jvd cannot be read"); }, false,
         "card.jvd cannot be read"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, false,
         "There was not enough memory to finish the command."},
        {"not an exception", [] { throw 42; }, false,
         "The command failed for a reason it did not give."},
    };
    for (const auto& entry : cases) {
        QStringList reports;
        const bool finished =
            RunGuarded([&](const QString& message) { reports << message; }, entry.work);
        EXPECT_EQ(finished, entry.finishes) << entry.name;
        EXPECT_EQ(reports,
                  entry.report ? QStringList{QString::fromUtf8(entry.report)} : QStringList())
            << entry.name;
    }
}

// When the reporter itself throws, RunGuarded is still expected to return false and not let the
// second exception escape.
TEST(HandlerGuard, AReportThatFailsItselfIsLoggedInstead) {
    EXPECT_FALSE(RunGuarded([](const QString&) { throw std::runtime_error("no window"); },
                            [] { throw std::runtime_error("first failure"); }));
}

// Qt hands a slot the leading arguments of its signal that it takes: the
// triggered action's checked state, or nothing at all.
TEST(HandlerGuard, HandlersConnectedToSignalsTakeTheArgumentsTheyNeed) {
    // The connected slots below need a QApplication to exist, and the timer part needs its event
    // loop.
    testsupport::EnsureGuiApplication();
    QStringList reports;
    const FailureReport report = [&](const QString& message) { reports << message; };
    QAction action;
    action.setCheckable(true);
    bool checkedSeen = false;
    // Guarded forwards the bool that triggered carries. A checkable action triggered while
    // unchecked becomes checked, so checkedSeen turns true.
    QObject::connect(&action, &QAction::triggered, Guarded(report, [&](bool checked) {
        checkedSeen = checked;
        throw std::runtime_error("the action failed");
    }));
    // A second slot on the same signal still runs after the first one threw, which shows the throw
    // was stopped inside the first Guarded wrapper.
    QObject::connect(&action, &QAction::triggered,
                     Guarded(report, [] { throw std::runtime_error("so did the second slot"); }));
    action.trigger();
    EXPECT_TRUE(checkedSeen);
    EXPECT_EQ(reports, QStringList({"the action failed", "so did the second slot"}));

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout,
                     Guarded(report, [] { throw std::runtime_error("the tick failed"); }));
    // A zero-delay single-shot timer fires only once events are processed, so the loop pumps up to
    // 100 passes until the third report arrives.
    timer.start(0);
    for (int pass = 0; pass < 100 && reports.size() < 3; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(reports.last(), QStringLiteral("the tick failed"));
}

} // namespace
} // namespace common
