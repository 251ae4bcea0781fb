#pragma once

#include <QMenu>

#include <functional>

namespace joyvane {

class EditorActions;
class RecentFiles;

// The menu behind the head band's menu button: every command of the action
// list by category, with its key, and the recently used cards. It reaches
// the commands that have no button of their own.
class CommandMenu : public QMenu {
    Q_OBJECT

public:
    using OpenRecent = std::function<void(const QString& file)>;

    CommandMenu(const EditorActions& actions, const RecentFiles& recent, OpenRecent openRecent,
                QWidget* parent);

    // Lists the recent files anew.
    void RefreshRecentFiles();

private:
    void AddSection(const QString& title, std::initializer_list<const char*> actions);

    const EditorActions& m_actions;
    const RecentFiles& m_recent;
    OpenRecent m_openRecent;
    QMenu* m_recentMenu = nullptr;
};

} // namespace joyvane
