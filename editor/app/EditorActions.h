#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace joyvane {

// The enabling groups: playback commands need a movie in the preview,
// editing commands a card.
enum class ActionGroup { None, Playback, Editing };

// Whether a command's window or pane exists yet in this program. Commands of
// panes that are still to come are listed, so that shortcuts and language
// files find them, but stay disabled.
enum class Availability { Ready, Pending };

// The action list: every command of the editor with its name, caption,
// category, shortcut and enabling group. The actions belong to the main
// window, so their shortcuts work wherever the focus is in it.
class EditorActions : public QObject {
    Q_OBJECT

public:
    explicit EditorActions(QWidget* window);

    // The action of that object name; throws std::logic_error for a name
    // that is not in the list.
    QAction* Action(const char* name) const;
    QList<QAction*> All() const { return m_actions; }
    void SetGroupEnabled(ActionGroup group, bool enabled);
    ActionGroup GroupOf(const QAction* action) const;

private:
    QList<QAction*> m_actions;
};

} // namespace joyvane
