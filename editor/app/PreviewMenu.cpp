/*
 * Builds the preview's context menu. Its Loop item mirrors the enabled state of ControlLoopAct and
 * triggers it; About forwards to HelpAboutAct; and the all-commands menu is added as a submenu.
 * Loop's check mark follows the action only through SetLoopChecked. AttachTo makes a right click
 * in a panel pop the menu up at the mouse.
 */
#include "editor/app/PreviewMenu.h"

#include "editor/app/EditorActions.h"

namespace joyvane {

PreviewMenu::PreviewMenu(const EditorActions& actions, QMenu* allCommands, QWidget* parent)
    : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenu"));
    QAction* loopAction = actions.Action("ControlLoopAct");
    m_loop = addAction(tr("&Loop"));
    m_loop->setObjectName(QStringLiteral("LoopPopupMenuItem"));
    m_loop->setCheckable(true);
    // Copies the action's state now; enabledChanged then keeps it in step.
    m_loop->setEnabled(loopAction->isEnabled());
    // A click on this checkable item flips its own check before it triggers the loop action.
    connect(m_loop, &QAction::triggered, loopAction, &QAction::trigger);
    connect(loopAction, &QAction::enabledChanged, m_loop, &QAction::setEnabled);
    addSeparator();
    QAction* about = addAction(tr("&About"));
    about->setObjectName(QStringLiteral("AboutPopupMenuItem"));
    connect(about, &QAction::triggered, actions.Action("HelpAboutAct"), &QAction::trigger);
    addSeparator();
    // The submenu is entered under the title "All Commands" in this menu.
    addMenu(allCommands)->setText(tr("All Commands"));
}

void PreviewMenu::SetLoopChecked(bool loop) { m_loop->setChecked(loop); }

void PreviewMenu::AttachTo(QWidget* panel) {
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &QWidget::customContextMenuRequested, this,
            [this, panel](const QPoint& position) { popup(panel->mapToGlobal(position)); });
}

} // namespace joyvane
