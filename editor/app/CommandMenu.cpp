/*
 * Builds the head band's menu from the QAction objects that EditorActions owns, so each item's
 * caption, key and enabled state follow the action itself. The File section holds a submenu of
 * recent cards. RefreshRecentFiles rebuilds that submenu from RecentFiles, and each entry calls
 * the OpenRecent callback with its full path.
 */
#include "editor/app/CommandMenu.h"

#include "editor/app/EditorActions.h"
#include "editor/app/RecentFiles.h"

#include <QFileInfo>

namespace joyvane {

CommandMenu::CommandMenu(const EditorActions& actions, const RecentFiles& recent,
                         OpenRecent openRecent, QWidget* parent)
    : QMenu(parent), m_actions(actions), m_recent(recent), m_openRecent(std::move(openRecent)) {
    setObjectName(QStringLiteral("CommandMenu"));
    QMenu* file = addMenu(tr("&File"));
    // Action throws std::logic_error for a name that is not in the action list, so a misspelt name
    // here makes the construction fail.
    for (const char* name : {"FileNewAct", "FileOpenAct"})
        file->addAction(m_actions.Action(name));
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("RecentFilesMenu"));
    for (const char* name : {"FileCloseAct", "FileSaveAct", "FileSaveAsAct", "FileExportAsSwfAct",
                             "FileSetAsScreenSaverAct", "FileShareAct"})
        file->addAction(m_actions.Action(name));
    file->addSeparator();
    for (const char* name : {"FileSwfToExeAct", "FileExeToSwfAct"})
        file->addAction(m_actions.Action(name));
    file->addSeparator();
    file->addAction(m_actions.Action("FileExitAct"));
    AddSection(tr("&Edit"), {"EditUndoAct", "EditRedoAct", "EditBgAct", "InsertTextAct",
                             "InsertPictureAct", "InsertSoundAct"});
    AddSection(tr("&Control"), {"ControlPlayAct", "ControlPauseAct", "ControlStopAct",
                                "ControlBackwardAct", "ControlForwardAct", "ControlLoopAct"});
    AddSection(tr("&View"),
               {"ViewFullScreenAct", "WindowLibraryAct", "WindowShowAct", "CaptureAct"});
    AddSection(tr("&Language"), {"LanguageEnglishAct", "LanguageChineseAct", "LanguageOutAct"});
    AddSection(tr("&Help"), {"HelpContentsAct", "HelpVisitVelmoraAct", "HelpAboutAct"});
    RefreshRecentFiles();
}

void CommandMenu::AddSection(const QString& title, std::initializer_list<const char*> actions) {
    QMenu* section = addMenu(title);
    for (const char* name : actions)
        section->addAction(m_actions.Action(name));
}

void CommandMenu::RefreshRecentFiles() {
    // The entries of the previous listing belong to this submenu, so clear deletes them before new
    // ones are added and repeated refreshes do not pile up items.
    m_recentMenu->clear();
    for (const QString& file : m_recent.Files()) {
        QAction* item = m_recentMenu->addAction(QFileInfo(file).fileName());
        item->setToolTip(file);
        // The path is captured by value. The item shows only the file name and keeps the full path
        // in its tooltip.
        connect(item, &QAction::triggered, this, [this, file] { m_openRecent(file); });
    }
    m_recentMenu->setEnabled(!m_recent.Files().isEmpty());
}

} // namespace joyvane
