#pragma once

#include "editor/app/EditorState.h"
#include "editor/app/FileCommands.h"

#include "common/PrivateFolder.h"
#include "common/StageProbe.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QSlider;

namespace widget {
class MovieWidget;
}

namespace joyvane {

class Autosave;
class CardSession;
class CommandMenu;
class EditorActions;
class EditorHost;
class EditorSettings;
class PreviewController;
class PreviewMenu;
class RecentFiles;
class StageDrag;
class PaneStack;
class TObjListForm;
class TitleBand;
class UserAsker;

// The editor's one main window: a skinned frameless window with the title
// and head band on top, the left panel for the panes, and the preview with
// its frame slider. It ties the areas together; each area's work is done by
// its own class.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    // `folders` are where the editor's files are, `settingsFile` replaces
    // the user's settings and `asker` the message boxes and dialogs (tests).
    explicit TMainForm(EditorFolders folders, const QString& settingsFile = QString(),
                       UserAsker* asker = nullptr);
    ~TMainForm() override;

    // The start-up parameter: a card (".jvd") or a movie (".swf"); anything
    // else, or none, opens the blank template as an untitled card. A card
    // an editor left behind when it ended without cleaning up is offered
    // first.
    void OpenStartupFile(const QString& parameter);

    CardSession& Session() { return *m_session; }
    PreviewController& Preview() { return *m_preview; }
    FileCommands& Commands() { return *m_fileCommands; }
    EditorActions& Actions() { return *m_actions; }
    widget::MovieWidget& Movie() { return *m_movie; }
    Autosave& AutosaveOfCard() { return *m_autosave; }
    TObjListForm& ObjectList() { return *m_objList; }
    PaneStack& Panes() { return *m_panes; }
    bool IsFullScreen() const { return m_fullScreen; }

    // Makes the movie of the edits made since the last one now, rather than
    // when the edits of this moment have all come in, and shows it at the
    // same frame.
    void GeneratePendingMovie();
    // Runs one tick of the title timer.
    void TimerTitleTimer();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void CreateAreas(const EditorFolders& folders);
    void StartTimers();
    QWidget* BuildPanelLeft();
    QWidget* BuildPanelMain();
    void BindButtons();
    void ConnectActions();
    void ApplyState(EditorState state);
    void BindCardEditor();
    // The preview plays with `loop`, and the loop button, menu items and check
    // marks show it.
    void ShowLoop(bool loop);
    void SizeToStage(common::StageSize stage);
    void ResizeCardToWindow();
    void PlacePanelObj();
    void ToggleMaximized();

    // `handler` with its failures shown to the user in a message.
    template <typename Handler> auto Reporting(Handler handler);

    void ControlLoopActExecute();
    void ViewFullScreenActExecute();
    void OpenRecentFile(const QString& file);

    common::PrivateFolder m_workingFolder;
    std::unique_ptr<EditorSettings> m_settings;
    std::unique_ptr<UserAsker> m_ownAsker;
    UserAsker* m_asker;
    std::unique_ptr<EditorHost> m_host;
    std::unique_ptr<CardSession> m_session;
    std::unique_ptr<RecentFiles> m_recent;
    EditorActions* m_actions = nullptr;
    TitleBand* m_titleBand = nullptr;
    QWidget* m_panelLeft = nullptr;
    QWidget* m_panelObj = nullptr;
    QWidget* m_panelMain = nullptr;
    QWidget* m_panel1 = nullptr;
    widget::MovieWidget* m_movie = nullptr;
    QSlider* m_slider = nullptr;
    PreviewController* m_preview = nullptr;
    FileCommands* m_fileCommands = nullptr;
    StageDrag* m_stageDrag = nullptr;
    TObjListForm* m_objList = nullptr;
    PaneStack* m_panes = nullptr;
    Autosave* m_autosave = nullptr;
    CommandMenu* m_commandMenu = nullptr;
    PreviewMenu* m_popupMenu = nullptr;
    QTimer m_timerTitle;
    // The card is resized after the user's resizing has settled, not on
    // every step of it.
    QTimer m_cardResize;
    QTimer m_generation;
    QString m_lastOpenDir;
    // True while the preview sizes the window to a movie, and the size it
    // gave: resizes to that size are the loader's, not the user's.
    bool m_sizing = false;
    QSize m_loaderSize;
    // The card's stage when the window was maximized, given back on restore.
    std::optional<QSize> m_stageBeforeMaximized;
    bool m_fullScreen = false;
    QRect m_normalGeometry;
};

} // namespace joyvane
