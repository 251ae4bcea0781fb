#pragma once

#include <QString>

namespace joyvane {

// The folder of the running editor program, where its skin, help, templates
// and companion programs are installed. Found through the kernel, so it holds
// whatever the current folder; Qt's own guess serves when the kernel does not
// say.
QString ProgramFolder();

} // namespace joyvane
