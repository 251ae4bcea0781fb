#pragma once

#include <QMenu>

namespace joyvane {

class EditorActions;

// The preview's own menu (`PopupMenu`): loop with its check mark, the About
// box, and every command, for the full screen where the head band's menu is
// far from the mouse.
class PreviewMenu : public QMenu {
    Q_OBJECT

public:
    PreviewMenu(const EditorActions& actions, QMenu* allCommands, QWidget* parent);

    void SetLoopChecked(bool loop);
    // Pops up on a right click anywhere in `panel`.
    void AttachTo(QWidget* panel);

private:
    QAction* m_loop;
};

} // namespace joyvane
