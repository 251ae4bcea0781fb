/*
 * Carries out the editor's file and help commands over a card session, the preview, a user asker,
 * the recent-files list and the settings. Opening goes through OpenCard or OpenMovie, which first
 * close any card and then set the editor state, whose change is signalled to listeners. Saves and
 * opened saved cards update the recent list, write it to settings and signal the change. Commands
 * that may throw run inside Attempt, which turns a failure into an error message and returns
 * false.
 */
#include "editor/app/FileCommands.h"

#include "editor/app/CardSession.h"
#include "editor/app/EditorSettings.h"
#include "editor/app/PreviewController.h"
#include "editor/app/RecentFiles.h"
#include "editor/app/UserAsker.h"
#include "editor/export/CardGlyphCoverage.h"
#include "editor/packaging/ScreenSaverFile.h"
#include "viewer/widget/MovieWidget.h"

#include "common/MakerAddresses.h"
#include "common/widgets/HandlerGuard.h"

#include <QDesktopServices>
#include <QUrl>

namespace joyvane {

namespace {

constexpr char kCardExtension[] = ".jvd";
constexpr char kMovieExtension[] = ".swf";
constexpr char kProgramExtension[] = ".exe";
constexpr char kScreenSaverFile[] = "Velmora.scr";
// The guide index that picks normal.jvd; every other index, including the 0 passed at startup,
// picks blank.jvd.
constexpr int kNormalTemplateIndex = 1;

std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(file.toStdString());
}

QString TextOf(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Extensions are compared whatever their case: CARD.JVD is a card.
QString ExtensionOf(const QString& file) {
    return QString::fromStdString(PathOf(file).extension().string()).toLower();
}

// replace_extension swaps only the last extension or appends one: show.swf with .exe gives
// show.exe, and plain show gives show.exe.
QString WithExtension(const QString& file, const char* extension) {
    return TextOf(PathOf(file).replace_extension(extension));
}

} // namespace

FileCommands::FileCommands(CardSession& session, PreviewController& preview, UserAsker& asker,
                           RecentFiles& recent, EditorSettings& settings, EditorFolders folders,
                           QObject* parent)
    : QObject(parent), m_session(session), m_preview(preview), m_asker(asker), m_recent(recent),
      m_settings(settings), m_folders(std::move(folders)) {}

template <typename Command> bool FileCommands::Attempt(const Command& command) {
    return common::RunGuarded([this](const QString& message) { m_asker.ShowError(message); },
                              command);
}

bool FileCommands::OpenFile(const QString& file) {
    // A name with no extension, or any other extension, falls through to the error below.
    const QString extension = ExtensionOf(file);
    if (extension == QLatin1String(kMovieExtension))
        return Attempt([&] { OpenMovie(PathOf(file)); });
    if (extension == QLatin1String(kCardExtension))
        return Attempt([&] { OpenCard(PathOf(file), CardSource::SavedCard); });
    m_asker.ShowError(tr("%1 is neither a card (.jvd) nor a movie (.swf).").arg(file));
    return false;
}

// A card whose document cannot be read leaves the editor without one; a card
// whose movie cannot be made stays open for the user to mend.
void FileCommands::OpenCard(const std::filesystem::path& file, CardSource source) {
    CloseCard();
    m_session.Open(file, source);
    // The preview takes the loop flag from the card before the movie is made and the routine
    // starts with it.
    m_preview.SetLoopFlag(m_session.Document().Movie().IsLooping());
    SetState(EditorState::Card);
    // Only saved cards enter the recent list; templates and restored autosaves open as
    // CardSource::Template and are skipped.
    if (source == CardSource::SavedCard)
        Remember(TextOf(file));
    // If MakeSwf throws, the routine below is not started; the state is already Card, so editing
    // commands stay enabled on the open card.
    m_session.MakeSwf();
    m_preview.StartRoutine(m_preview.LoopFlag());
}

void FileCommands::OpenMovie(const std::filesystem::path& file) {
    CloseCard();
    m_preview.LoadMovie(file, LoadMode::Size);
    m_preview.StartRoutine(m_preview.LoopFlag());
    // The state is set only after the load and routine succeed; a throw leaves the NoCard state
    // that CloseCard set.
    SetState(EditorState::PlainMovie);
}

void FileCommands::NewFromTemplate(int templateIndex) {
    const char* name = templateIndex == kNormalTemplateIndex ? "normal.jvd" : "blank.jvd";
    // The template path is built under the program folder, e.g. program/template/normal.jvd for
    // index 1.
    Attempt([&] { OpenCard(m_folders.program / "template" / name, CardSource::Template); });
}

void FileCommands::RestoreCard(const std::filesystem::path& autosavedCard) {
    // MarkUnsaved runs only if the open succeeded and a card is present, so a restored card asks
    // to be saved before it is set aside.
    if (Attempt([&] { OpenCard(autosavedCard, CardSource::Template); }) && m_session.HasCard())
        m_session.Editor().MarkUnsaved();
}

void FileCommands::CloseCard() {
    m_session.Close();
    SetState(EditorState::NoCard);
}

void FileCommands::SetState(EditorState state) {
    m_state = state;
    emit StateChanged(state);
}

bool FileCommands::MaySetCardAside() {
    // With no card or no edits there is nothing to lose, so the command may go on without asking.
    if (!m_session.HasCard() || !m_session.IsModified())
        return true;
    switch (m_asker.AskSaveChanges()) {
    case SaveChangesAnswer::Save:
        // This returns false for a cancelled Save As or a failed save, which stops the command
        // that asked.
        return FileSaveActExecute();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        return false;
    }
    return false;
}

// The card is put aside before the guide shows, so a cancelled guide leaves
// the editor without a card.
void FileCommands::FileNewActExecute() {
    if (!MaySetCardAside())
        return;
    CloseCard();
    // CloseCard only closes the session; unloading the preview also drops the movie it was
    // showing.
    m_preview.Unload();
    if (const std::optional<int> index = m_asker.ChooseTemplate())
        NewFromTemplate(*index);
}

void FileCommands::FileOpenActExecute() {
    if (!MaySetCardAside())
        return;
    const QString file = m_asker.OpenFileName(
        tr("Open"), tr("All file (*.jvd *.swf);;Joyvane file (*.jvd);;Flash file (*.swf)"));
    // An empty name means the dialog was cancelled; the current card stays as it is.
    if (!file.isEmpty())
        OpenFile(file);
}

void FileCommands::FileCloseActExecute() {
    if (!MaySetCardAside())
        return;
    CloseCard();
    m_preview.Unload();
}

bool FileCommands::FileSaveActExecute() {
    if (!m_session.HasCard())
        return false;
    if (m_session.Document().IsUntitled())
        return FileSaveAsActExecute();
    return Attempt([&] {
        m_session.Save();
        // Remember runs only after Save returns, so a failed save leaves the recent list
        // untouched.
        Remember(TextOf(m_session.Document().BasePath()) + QLatin1String(kCardExtension));
    });
}

// The chosen name's extension gives way to ".jvd": "birthday.txt" saves
// birthday.jvd and birthday.swf.
bool FileCommands::FileSaveAsActExecute() {
    if (!m_session.HasCard())
        return false;
    const QString file = m_asker.SaveFileName(tr("Save As"), tr("Joyvane file (*.jvd)"));
    if (file.isEmpty())
        return false;
    return Attempt([&] {
        m_session.SaveAs(PathOf(file));
        // The recent entry comes from the document's base path plus .jvd, not from the name typed
        // in the dialog.
        Remember(TextOf(m_session.Document().BasePath()) + QLatin1String(kCardExtension));
    });
}

void FileCommands::FileExportAsSwfActExecute() {
    if (!m_session.HasCard())
        return;
    const QString file = m_asker.SaveFileName(tr("Export as SWF"), tr("Flash file (*.swf)"));
    if (file.isEmpty())
        return;
    // The chosen name's extension is forced to .swf: clip.txt exports clip.swf.
    const std::filesystem::path movie = PathOf(WithExtension(file, kMovieExtension));
    Attempt([&] {
        m_session.Export(movie);
        m_preview.ReloadAfterGeneration(movie);
    });
}

// The movie is written afresh for the share, so it is the card as it stands
// now, and apart from the working movie that the preview reloads.
void FileCommands::FileShareActExecute() {
    if (!m_session.HasCard())
        return;
    Attempt([&] {
        CardDocument& document = m_session.Document();
        // The stage size and loop flag are read from the card's movie; the coverage list is filled
        // below.
        ShareSubject subject{.movie = m_session.WorkingFolder() / "Shared.swf",
                             .name = document.BasePath().filename().string(),
                             .loops = document.Movie().IsLooping(),
                             .stage = QSize(document.Movie().Width(), document.Movie().Height()),
                             .coverage = {}};
        for (const std::string& line : CoverageLines(CardGlyphCoverage(document)))
            subject.coverage << QString::fromStdString(line);
        // The share dialog runs only after the export succeeded; a throw in Export skips RunShare.
        m_session.Export(subject.movie);
        m_asker.RunShare(subject);
    });
}

void FileCommands::FileSwfToExeActExecute() {
    const QString source = m_asker.OpenFileName(tr("Convert SWF to EXE"), tr("SWF file (*.swf)"));
    if (!source.isEmpty())
        m_asker.RunConversion(Conversion::SwfToExe, source,
                              WithExtension(source, kProgramExtension));
}

void FileCommands::FileExeToSwfActExecute() {
    const QString source = m_asker.OpenFileName(tr("Convert EXE to SWF"), tr("EXE file (*.exe)"));
    if (!source.isEmpty())
        m_asker.RunConversion(Conversion::ExeToSwf, source, WithExtension(source, kMovieExtension));
}

// The file is built in the user's data folder; installing it as the
// desktop's screen saver is for the desktop's own settings.
void FileCommands::FileSetAsScreenSaverActExecute() {
    // The source is whatever movie the preview holds; an empty name means none is loaded.
    const std::string movie = m_preview.Movie().Movie();
    if (movie.empty()) {
        m_asker.ShowError(tr("There is no movie to make a screen saver of."));
        return;
    }
    Attempt([&] {
        // The user data folder may not exist yet; create_directories does nothing if it does, and
        // throws on failure, which Attempt reports.
        std::filesystem::create_directories(m_folders.userData);
        const ConversionResult result =
            BuildScreenSaverFile(movie, m_folders.userData / kScreenSaverFile);
        // Any status other than Converted is shown as an error: the status's fixed message, a
        // blank line, then the detailed reason.
        if (result.status == ConversionStatus::Converted)
            m_asker.ShowMessage(
                tr("The screen saver was written to %1.").arg(TextOf(result.target)));
        else
            m_asker.ShowError(QString::fromUtf8(UserMessage(result.status).data(),
                                                qsizetype(UserMessage(result.status).size())) +
                              QStringLiteral("\n\n") + QString::fromStdString(result.reason));
    });
}

void FileCommands::HelpContentsActExecute() {
    const std::filesystem::path page = m_folders.program / "help" / "index.html";
    if (!std::filesystem::exists(page)) {
        m_asker.ShowError(tr("The help pages are missing: %1 does not exist.").arg(TextOf(page)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(TextOf(page))))
        m_asker.ShowError(tr("No web browser could open the help pages (%1).").arg(TextOf(page)));
}

void FileCommands::HelpVisitVelmoraActExecute() {
    const QUrl site{QLatin1String(common::kMakerWebSite)};
    if (!QDesktopServices::openUrl(site))
        m_asker.ShowError(tr("No web browser could open %1.").arg(site.toString()));
}

void FileCommands::Remember(const QString& file) {
    m_recent.Add(file);
    m_settings.WriteRecentFiles(m_recent.Files());
    emit RecentFilesChanged();
}

} // namespace joyvane
