/*
 * Keeps the editor's settings in one INI file: either the file passed in, or the per-user file
 * that QSettings names for the organization and application. Each key is a full slash path whose
 * leading segments act as groups. Every write calls sync at once, so each change is flushed to the
 * file before the call returns.
 */
#include "editor/app/EditorSettings.h"

#include <QDir>

namespace joyvane {

namespace {

constexpr char kCommonGroup[] = "Software/Velmora/Joyvane/Common";
constexpr char kFonts[] = "Software/Velmora/Common/Fonts";
constexpr char kLastOpenDir[] = "Software/Velmora/Joyvane/Common/LastOpenDir";
constexpr char kRecentFiles[] = "Software/Velmora/Joyvane/Recent/Files";
constexpr char kWindowGeometry[] = "Software/Velmora/Joyvane/Window/Geometry";
constexpr char kMediaLibraryFolder[] = "library";

} // namespace

// The temporary QSettings only supplies the default user-scope file name; the kept object then
// opens that path as a plain INI file.
EditorSettings::EditorSettings(const QString& file)
    : m_settings(file.isEmpty() ? QSettings(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Velmora"), QStringLiteral("Joyvane"))
                                      .fileName()
                                : file,
                 QSettings::IniFormat) {}

QString EditorSettings::ReadLastOpenDir(const QString& programFolder) {
    m_settings.beginGroup(QLatin1String(kCommonGroup));
    // The group counts as present only when it holds at least one direct key; subgroups alone do
    // not count, and then the result is an empty string rather than the library folder.
    const bool groupExists = !m_settings.childKeys().isEmpty();
    m_settings.endGroup();
    if (!groupExists)
        return QString();
    const QString folder = m_settings.value(QLatin1String(kLastOpenDir)).toString();
    return folder.isEmpty() ? QDir(programFolder).filePath(QLatin1String(kMediaLibraryFolder))
                            : folder;
}

void EditorSettings::WriteLastOpenDir(const QString& folder) {
    m_settings.setValue(QLatin1String(kLastOpenDir), folder);
    m_settings.sync();
}

QStringList EditorSettings::RecentFiles() {
    return m_settings.value(QLatin1String(kRecentFiles)).toStringList();
}

QStringList EditorSettings::Fonts() {
    return m_settings.value(QLatin1String(kFonts)).toStringList();
}

void EditorSettings::WriteFonts(const QStringList& fonts) {
    m_settings.setValue(QLatin1String(kFonts), fonts);
    m_settings.sync();
}

void EditorSettings::WriteRecentFiles(const QStringList& files) {
    m_settings.setValue(QLatin1String(kRecentFiles), files);
    m_settings.sync();
}

QByteArray EditorSettings::WindowGeometry() {
    return m_settings.value(QLatin1String(kWindowGeometry)).toByteArray();
}

void EditorSettings::WriteWindowGeometry(const QByteArray& geometry) {
    m_settings.setValue(QLatin1String(kWindowGeometry), geometry);
    m_settings.sync();
}

} // namespace joyvane
