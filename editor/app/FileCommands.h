#pragma once

#include "editor/app/CardSession.h"
#include "editor/app/EditorState.h"

#include <QObject>
#include <QString>

#include <filesystem>

namespace joyvane {

class EditorSettings;
class PreviewController;
class RecentFiles;
class UserAsker;

// Where the editor's files are: the program's folder (templates, help) and
// the user's data folder (autosaves, the screen-saver file).
struct EditorFolders {
    std::filesystem::path program;
    std::filesystem::path userData;
};

// The file commands: New, Open, Close, Save, Save As, Export, the two
// conversions, Set as screen saver and Help. Commands that would drop a
// card with unsaved edits ask first. Every failure ends in a message.
class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(CardSession& session, PreviewController& preview, UserAsker& asker,
                 RecentFiles& recent, EditorSettings& settings, EditorFolders folders,
                 QObject* parent = nullptr);

    // Opens a card (".jvd") or plays a movie (".swf"), whatever the case of
    // the extension; any other file is refused with a message. Returns
    // whether it was opened.
    bool OpenFile(const QString& file);
    // A new untitled card from the template of that index in the guide.
    void NewFromTemplate(int templateIndex);
    // Opens an autosaved card as an untitled card with unsaved edits.
    void RestoreCard(const std::filesystem::path& autosavedCard);

    void FileNewActExecute();
    void FileOpenActExecute();
    void FileCloseActExecute();
    // Returns whether the card was saved.
    bool FileSaveActExecute();
    bool FileSaveAsActExecute();
    void FileExportAsSwfActExecute();
    void FileSwfToExeActExecute();
    void FileExeToSwfActExecute();
    void FileShareActExecute();
    void FileSetAsScreenSaverActExecute();
    void HelpContentsActExecute();
    // Opens the makers' web site in the desktop's browser.
    void HelpVisitVelmoraActExecute();

    // Asks to save a card with unsaved edits; false when the user cancelled
    // (or the save failed), so the command that asked must not go on.
    bool MaySetCardAside();
    EditorState State() const { return m_state; }
    const EditorFolders& Folders() const { return m_folders; }

signals:
    void StateChanged(EditorState state);
    void RecentFilesChanged();

private:
    void SetState(EditorState state);
    void CloseCard();
    void OpenCard(const std::filesystem::path& file, CardSource source);
    void OpenMovie(const std::filesystem::path& file);
    void Remember(const QString& file);
    // Runs `command`, turning any failure into an error message; returns
    // whether it succeeded.
    template <typename Command> bool Attempt(const Command& command);

    CardSession& m_session;
    PreviewController& m_preview;
    UserAsker& m_asker;
    RecentFiles& m_recent;
    EditorSettings& m_settings;
    EditorFolders m_folders;
    EditorState m_state = EditorState::NoCard;
};

} // namespace joyvane
