/*
 * Builds each QAction of the editor from the kActions table. Each one gets its caption, key and
 * category, plus two int properties for its group and availability, and is added to the window so
 * its key works while the window is active. Pending actions start disabled, and SetGroupEnabled
 * skips them, so they stay off, while it switches the Ready actions of one group together. Action
 * finds an action by its object name.
 */
#include "editor/app/EditorActions.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace joyvane {

namespace {

// Dynamic property names under which each QAction keeps its ActionGroup and Availability as ints,
// which GroupOf and SetGroupEnabled read back.
constexpr char kGroupProperty[] = "joyvaneGroup";
constexpr char kAvailabilityProperty[] = "joyvaneAvailability";

// One row per action. An empty shortcut gives an empty QKeySequence, so that action has no key.
struct ActionSpec {
    const char* name;
    const char* category;
    const char* caption;
    const char* shortcut;
    ActionGroup group;
    Availability availability;
};

// Save As, Exit and full screen have the keys users know from other
// programs; the rest keep the keys of the original action list. Three
// captions that read as internal names there are words here.
constexpr ActionSpec kActions[] = {
    {"FileNewAct", "File", "New", "Ctrl+N", ActionGroup::None, Availability::Ready},
    {"FileOpenAct", "File", "Open...", "Ctrl+O", ActionGroup::None, Availability::Ready},
    {"FileCloseAct", "File", "Close", "Ctrl+W", ActionGroup::None, Availability::Ready},
    {"FileSaveAct", "File", "Save", "Ctrl+S", ActionGroup::Editing, Availability::Ready},
    {"FileSaveAsAct", "File", "Save As...", "Ctrl+Shift+S", ActionGroup::Editing,
     Availability::Ready},
    {"FileExportAsSwfAct", "File", "Export as SWF (Flash)...", "", ActionGroup::Editing,
     Availability::Ready},
    {"FileSetAsScreenSaverAct", "File", "Set as Screen Saver", "", ActionGroup::Editing,
     Availability::Ready},
    {"FileSwfToExeAct", "File", "Convert SWF to EXE...", "", ActionGroup::None,
     Availability::Ready},
    {"FileExeToSwfAct", "File", "Convert EXE to SWF...", "", ActionGroup::None,
     Availability::Ready},
    {"FileExitAct", "File", "Exit", "Ctrl+Q", ActionGroup::None, Availability::Ready},
    {"EditUndoAct", "Edit", "Undo", "Ctrl+Z", ActionGroup::None, Availability::Ready},
    {"EditRedoAct", "Edit", "Redo", "Ctrl+Shift+Z", ActionGroup::None, Availability::Ready},
    {"EditBgAct", "Edit", "Background", "", ActionGroup::Editing, Availability::Pending},
    {"ControlPlayAct", "Control", "Play", "", ActionGroup::Playback, Availability::Ready},
    {"ControlPauseAct", "Control", "Pause", "", ActionGroup::Playback, Availability::Ready},
    {"ControlStopAct", "Control", "Stop", "", ActionGroup::Playback, Availability::Ready},
    {"ControlForwardAct", "Control", "Forward", "", ActionGroup::Playback, Availability::Ready},
    {"ControlBackwardAct", "Control", "Backward", "", ActionGroup::Playback, Availability::Ready},
    {"ControlLoopAct", "Control", "Loop", "", ActionGroup::Playback, Availability::Ready},
    {"ViewFullScreenAct", "View", "Full Screen", "F11", ActionGroup::Playback, Availability::Ready},
    {"InsertTextAct", "Insert", "Insert Text", "", ActionGroup::Editing, Availability::Ready},
    {"InsertPictureAct", "Insert", "Insert Picture", "", ActionGroup::Editing, Availability::Ready},
    {"InsertSoundAct", "Insert", "Insert Sound", "", ActionGroup::Editing, Availability::Ready},
    {"WindowLibraryAct", "Window", "Library", "", ActionGroup::Editing, Availability::Pending},
    {"WindowShowAct", "Window", "Show or Hide Panes", "", ActionGroup::None, Availability::Pending},
    {"HelpContentsAct", "Help", "Contents...", "F1", ActionGroup::None, Availability::Ready},
    {"HelpVisitVelmoraAct", "Help", "www.velmora.example", "", ActionGroup::None,
     Availability::Ready},
    {"HelpAboutAct", "Help", "About...", "", ActionGroup::None, Availability::Ready},
    {"HelpFaqAct", "Help", "HelpFaq", "", ActionGroup::None, Availability::Pending},
    {"CaptureAct", "Capture", "Capture", "F9", ActionGroup::None, Availability::Pending},
    {"LanguageOutAct", "Language", "Language Out", "", ActionGroup::None, Availability::Pending},
    {"LanguageEnglishAct", "Language", "English", "", ActionGroup::None, Availability::Pending},
    {"LanguageChineseAct", "Language", "Chinese", "", ActionGroup::None, Availability::Pending},
};

} // namespace

EditorActions::EditorActions(QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("ActionList"));
    for (const ActionSpec& spec : kActions) {
        // The window is the QAction's Qt parent, so the actions live as long as the window does.
        // The caption is used as written in the table and is not passed through tr.
        auto* action = new QAction(QString::fromLatin1(spec.caption), window);
        action->setObjectName(QLatin1String(spec.name));
        action->setProperty("category", QLatin1String(spec.category));
        action->setProperty(kGroupProperty, int(spec.group));
        action->setProperty(kAvailabilityProperty, int(spec.availability));
        action->setShortcut(QKeySequence(QLatin1String(spec.shortcut)));
        // A window-context shortcut fires while its window is active, whatever child widget has
        // focus.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(spec.availability == Availability::Ready);
        window->addAction(action);
        m_actions.append(action);
    }
    // Loop is made checkable so that it keeps an on or off state between triggers.
    Action("ControlLoopAct")->setCheckable(true);
    // Redo answers to both keys that desktops use for it.
    Action("EditRedoAct")
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
}

QAction* EditorActions::Action(const char* name) const {
    // Searches the thirty-three actions by object name. An unknown name throws instead of
    // returning null.
    for (QAction* action : m_actions)
        if (action->objectName() == QLatin1String(name))
            return action;
    throw std::logic_error(std::string("no action ") + name);
}

void EditorActions::SetGroupEnabled(ActionGroup group, bool enabled) {
    // Actions whose availability is Pending are left as they are, so enabling a group never
    // switches on a Pending command.
    for (QAction* action : m_actions)
        if (GroupOf(action) == group &&
            Availability(action->property(kAvailabilityProperty).toInt()) == Availability::Ready)
            action->setEnabled(enabled);
}

ActionGroup EditorActions::GroupOf(const QAction* action) const {
    // Reads back the int that the constructor stored and returns it as an ActionGroup.
    return ActionGroup(action->property(kGroupProperty).toInt());
}

} // namespace joyvane
