#include "editor/app/RecentFiles.h"

#include <QFileInfo>

namespace joyvane {

namespace {

// The same card reached by two spellings of its path is listed once.
QString Canonical(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

} // namespace

RecentFiles::RecentFiles(QStringList files) {
    for (auto file = files.crbegin(); file != files.crend(); ++file)
        if (!file->isEmpty())
            Add(*file);
}

void RecentFiles::Add(const QString& file) {
    const QString path = Canonical(file);
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kMaxFiles)
        m_files.removeLast();
}

void RecentFiles::Remove(const QString& file) { m_files.removeAll(Canonical(file)); }

} // namespace joyvane
