#pragma once

#include <QStringList>

namespace joyvane {

// The cards opened or saved last, newest first, each once.
class RecentFiles {
public:
    static constexpr int kMaxFiles = 10;

    explicit RecentFiles(QStringList files = {});

    // Puts `file` first; the oldest beyond the limit drops out.
    void Add(const QString& file);
    void Remove(const QString& file);
    const QStringList& Files() const { return m_files; }

private:
    QStringList m_files;
};

} // namespace joyvane
