#include "common/widgets/HandlerGuard.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <exception>
#include <new>

namespace common {

namespace {

Q_LOGGING_CATEGORY(kHandlerFailures, "joyvane.handlers")

QString WhatFailed(const std::exception& error) { return QString::fromUtf8(error.what()); }

} // namespace

void LogFailure(const QString& message) {
    qCWarning(kHandlerFailures, "%s", qUtf8Printable(message));
}

// A failure to report must not become a second failure inside the report,
// so the report is itself guarded; what it throws goes to the log.
bool RunGuarded(const FailureReport& report, const std::function<void()>& work) noexcept {
    QString message;
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        message = QCoreApplication::translate("HandlerGuard",
                                              "There was not enough memory to finish the command.");
    } catch (const std::exception& error) {
        message = WhatFailed(error);
    } catch (...) {
        message = QCoreApplication::translate("HandlerGuard",
                                              "The command failed for a reason it did not give.");
    }
    try {
        if (report)
            report(message);
        else
            LogFailure(message);
    } catch (...) {
        LogFailure(message);
    }
    return false;
}

} // namespace common
