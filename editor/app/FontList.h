#pragma once

#include <QStringList>

namespace joyvane {

class EditorSettings;

// The fonts a text may be set in: the installed scalable fonts, as
// fontconfig lists them through Qt, listed once and then kept in the
// settings, so that a start does not wait for the list again.
QStringList TextFonts(EditorSettings& settings);

} // namespace joyvane
