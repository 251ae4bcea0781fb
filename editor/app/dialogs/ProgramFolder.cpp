#include "editor/app/dialogs/ProgramFolder.h"

#include "common/RunningProgram.h"

#include <QCoreApplication>

#include <filesystem>

namespace joyvane {

// Takes the parent folder of the running program's own path; if that lookup throws a filesystem
// error, it returns Qt's application directory instead.
QString ProgramFolder() {
    try {
        return QString::fromStdString(common::RunningProgramPath().parent_path().string());
    } catch (const std::filesystem::filesystem_error&) {
        return QCoreApplication::applicationDirPath();
    }
}

} // namespace joyvane
