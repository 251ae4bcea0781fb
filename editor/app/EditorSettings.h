#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace joyvane {

// The editor's settings in the user's configuration folder, one group per
// key path of the original registry ("Software/Velmora/Joyvane/Common" and
// beside it the editor's own groups).
class EditorSettings {
public:
    // The user's settings file, or `file` in its place (tests).
    explicit EditorSettings(const QString& file = QString());

    // The folder the picture and sound dialogs offer first. Without the
    // Common group it is empty; with the group but no value, the media
    // library beside the program.
    QString ReadLastOpenDir(const QString& programFolder);
    void WriteLastOpenDir(const QString& folder);

    QStringList RecentFiles();
    void WriteRecentFiles(const QStringList& files);

    // The fonts the text pane offers, kept from the first time they were
    // listed, so that the list is made once per user.
    QStringList Fonts();
    void WriteFonts(const QStringList& fonts);

    QByteArray WindowGeometry();
    void WriteWindowGeometry(const QByteArray& geometry);

    QString FileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

} // namespace joyvane
