#include "support/GuiApplication.h"

#include <QApplication>

#include <cstdlib>

namespace testsupport {

void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    static int argumentCount = 1;
    static char name[] = "gui_tests";
    static char* arguments[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: the input devices that QTest makes for its key and
    // mouse events are children of the application that Qt's own statics
    // outlive, so destroying it at exit crashes; and Qt's font caches live in
    // thread storage that its statics tear down first, so they would be left
    // to the leak checker.
    new QApplication(argumentCount, arguments);
}

} // namespace testsupport
