/*
 * Creates an offscreen Qt GUI application, at most once per process.
 */
#include "editor/cli/GuiApplication.h"

#include <QGuiApplication>

namespace cli {

void EnsureGuiApplication() {
    if (QGuiApplication::instance()) {
        return;
    }
    // Static, since the application keeps using argc and argv for its whole life.
    static int argumentCount = 1;
    static char name[] = "joyvane-cli";
    static char* arguments[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argumentCount, arguments);
}

} // namespace cli
