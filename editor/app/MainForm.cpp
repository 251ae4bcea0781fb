#include "editor/app/MainForm.h"

#include "editor/app/Autosave.h"
#include "editor/app/CardSession.h"
#include "editor/app/CommandMenu.h"
#include "editor/app/DialogAsker.h"
#include "editor/app/EditorActions.h"
#include "editor/app/EditorHost.h"
#include "editor/app/EditorSettings.h"
#include "editor/app/ObjListForm.h"
#include "editor/app/PaneStack.h"
#include "editor/app/PictureButton.h"
#include "editor/app/PreviewController.h"
#include "editor/app/PreviewMenu.h"
#include "editor/app/RecentFiles.h"
#include "editor/app/StageDrag.h"
#include "editor/app/TitleBand.h"
#include "editor/app/TitleText.h"
#include "editor/app/WindowLayout.h"
#include "editor/app/dialogs/SkinImage.h"
#include "editor/editing/CardEditor.h"
#include "viewer/widget/MovieWidget.h"
#include "viewer/widget/ProblemNotice.h"

#include "common/widgets/FrameSlider.h"
#include "common/widgets/HandlerGuard.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSizeGrip>
#include <QSlider>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

namespace joyvane {

namespace {

constexpr char kBaseTitle[] = "Joyvane 3.5";
constexpr std::chrono::milliseconds kTimerTitleInterval(100);
constexpr std::chrono::milliseconds kCardResizeDelay(250);
// Edits that come within one frame of the screen share one new movie.
constexpr std::chrono::milliseconds kGenerationDelay(16);
constexpr QSize kPanelObjSize(173, 149);
constexpr int kPanelObjLeft = 7;
constexpr int kPanelObjBottomGap = 8;
// The left panel's colour, 15068384 as the original stores it (0x00BBGGRR).
constexpr QColor kPanelLeftColour(0xE0, 0xEB, 0xE5);

} // namespace

template <typename Handler> auto TMainForm::Reporting(Handler handler) {
    return common::Guarded([this](const QString& message) { m_asker->ShowError(message); },
                           std::move(handler));
}

TMainForm::TMainForm(EditorFolders folders, const QString& settingsFile, UserAsker* asker)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_workingFolder("joyvane-editor"),
      m_settings(std::make_unique<EditorSettings>(settingsFile)),
      m_ownAsker(asker ? nullptr : std::make_unique<DialogAsker>(this)),
      m_asker(asker ? asker : m_ownAsker.get()), m_host(std::make_unique<EditorHost>(*m_asker)),
      m_session(std::make_unique<CardSession>(m_workingFolder.Path(), *m_host)),
      m_recent(std::make_unique<RecentFiles>(m_settings->RecentFiles())) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QLatin1String(kBaseTitle));
    setMinimumSize(kMinimumWindowSize);
    setMaximumSize(kMaximumWindowSize);
    m_actions = new EditorActions(this);
    BuildLayout();
    CreateAreas(folders);
    BindButtons();
    ConnectActions();
    StartTimers();
    m_lastOpenDir = m_settings->ReadLastOpenDir(QString::fromStdString(folders.program.string()));
    if (!restoreGeometry(m_settings->WindowGeometry()))
        if (const QScreen* display = QGuiApplication::primaryScreen())
            move(display->availableGeometry().center() - rect().center());
    ApplyState(EditorState::NoCard);
}

void TMainForm::BuildLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBand = new TitleBand(this);
    layout->addWidget(m_titleBand);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(BuildPanelLeft());
    row->addWidget(BuildPanelMain(), 1);
    layout->addLayout(row, 1);
}

// The areas that do the window's work, each on the parts it needs.
void TMainForm::CreateAreas(const EditorFolders& folders) {
    m_preview = new PreviewController(*m_movie, *m_slider, this);
    m_preview->SetWindowSizer([this](common::StageSize stage) { SizeToStage(stage); });
    m_host->SetMovieHandler([this](const std::filesystem::path& movie, MovieBytes bytes) {
        m_preview->ReloadAfterGeneration(movie, std::move(bytes));
    });
    m_fileCommands =
        new FileCommands(*m_session, *m_preview, *m_asker, *m_recent, *m_settings, folders, this);
    connect(m_fileCommands, &FileCommands::StateChanged, this,
            Reporting([this](EditorState state) { ApplyState(state); }));
    m_stageDrag = new StageDrag(*m_movie, *m_session, this);
    m_autosave = new Autosave(*m_session, folders.userData / "autosave", this);
    m_commandMenu =
        new CommandMenu(*m_actions, *m_recent,
                        Reporting([this](const QString& file) { OpenRecentFile(file); }), this);
    connect(m_fileCommands, &FileCommands::RecentFilesChanged, m_commandMenu,
            &CommandMenu::RefreshRecentFiles);
    m_titleBand->SetCommandMenu(m_commandMenu);
    m_objList = new TObjListForm(
        *m_session, *m_asker, [this] { return m_movie->CurrentFrame(); }, m_panelObj);
    m_panes = new PaneStack(*m_settings, *m_asker, m_panelLeft);
    m_panelObj->setLayout(new QVBoxLayout);
    m_panelObj->layout()->setContentsMargins(0, 0, 0, 0);
    m_panelObj->layout()->addWidget(m_objList);
    connect(m_objList, &TObjListForm::JumpRequested, this,
            Reporting([this](int frame) { m_movie->GotoFrame(frame); }));
    m_popupMenu = new PreviewMenu(*m_actions, m_commandMenu, this);
    m_popupMenu->AttachTo(m_panelMain);
}

void TMainForm::StartTimers() {
    m_timerTitle.setObjectName(QStringLiteral("TimerTitle"));
    m_timerTitle.setInterval(kTimerTitleInterval);
    // A tick that fails keeps the caption it had; the next one tries again.
    connect(&m_timerTitle, &QTimer::timeout, this,
            common::Guarded(common::LogFailure, [this] { TimerTitleTimer(); }));
    m_timerTitle.start();
    m_cardResize.setSingleShot(true);
    m_cardResize.setInterval(kCardResizeDelay);
    connect(&m_cardResize, &QTimer::timeout, this, Reporting([this] { ResizeCardToWindow(); }));
    m_generation.setSingleShot(true);
    m_generation.setInterval(kGenerationDelay);
    connect(&m_generation, &QTimer::timeout, this, [this] { GeneratePendingMovie(); });
}

TMainForm::~TMainForm() {
    // The movie lets go of the working movie before its folder is removed.
    m_movie->SetMovie("http://");
}

QWidget* TMainForm::BuildPanelLeft() {
    m_panelLeft = new QWidget(this);
    m_panelLeft->setObjectName(QStringLiteral("PanelLeft"));
    m_panelLeft->setFixedWidth(kPanelLeftWidth);
    m_panelLeft->setAutoFillBackground(true);
    QPalette palette = m_panelLeft->palette();
    palette.setColor(QPalette::Window, kPanelLeftColour);
    m_panelLeft->setPalette(palette);
    auto* layout = new QVBoxLayout(m_panelLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* imgLeft = new QLabel(m_panelLeft);
    imgLeft->setObjectName(QStringLiteral("ImgLeft"));
    imgLeft->setPixmap(SkinImage(QStringLiteral("left")));
    imgLeft->setScaledContents(true);
    imgLeft->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(imgLeft);
    // The object list of the card goes here.
    m_panelObj = new QWidget(m_panelLeft);
    m_panelObj->setObjectName(QStringLiteral("PanelObj"));
    m_panelObj->setFixedSize(kPanelObjSize);
    return m_panelLeft;
}

QWidget* TMainForm::BuildPanelMain() {
    auto* panelMain = new QWidget(this);
    m_panelMain = panelMain;
    panelMain->setObjectName(QStringLiteral("PanelMain"));
    panelMain->setAutoFillBackground(true);
    QPalette palette = panelMain->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panelMain->setPalette(palette);
    auto* layout = new QVBoxLayout(panelMain);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_movie = new widget::MovieWidget(panelMain);
    m_movie->setObjectName(QStringLiteral("ShockwaveFlash"));
    layout->addWidget(m_movie, 1);
    m_panel1 = new QWidget(panelMain);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFixedHeight(kPanel1Height);
    auto* sliderRow = new QHBoxLayout(m_panel1);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->setSpacing(0);
    m_slider = new common::FrameSlider(m_panel1);
    m_slider->setObjectName(QStringLiteral("SliderPlay"));
    sliderRow->addWidget(m_slider, 1);
    auto* notice = new widget::ProblemNotice(*m_movie, m_panel1);
    notice->setFixedHeight(kPanel1Height);
    sliderRow->addWidget(notice);
    // The frameless window is resized by this grip in its corner.
    sliderRow->addWidget(new QSizeGrip(m_panel1), 0, Qt::AlignBottom | Qt::AlignRight);
    layout->addWidget(m_panel1);
    return panelMain;
}

void TMainForm::BindButtons() {
    m_titleBand->BindActions(*m_actions);
    connect(m_titleBand, &TitleBand::MinimizeRequested, this, &QWidget::showMinimized);
    connect(m_titleBand, &TitleBand::CloseRequested, this, Reporting([this] { close(); }));
    connect(m_titleBand, &TitleBand::MaximizeToggled, this,
            Reporting([this] { ToggleMaximized(); }));
}

void TMainForm::ConnectActions() {
    FileCommands* commands = m_fileCommands;
    PreviewController* preview = m_preview;
    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"FileNewAct", [commands] { commands->FileNewActExecute(); }},
        {"FileOpenAct", [commands] { commands->FileOpenActExecute(); }},
        {"FileCloseAct", [commands] { commands->FileCloseActExecute(); }},
        {"FileSaveAct", [commands] { commands->FileSaveActExecute(); }},
        {"FileSaveAsAct", [commands] { commands->FileSaveAsActExecute(); }},
        {"FileExportAsSwfAct", [commands] { commands->FileExportAsSwfActExecute(); }},
        {"FileSetAsScreenSaverAct", [commands] { commands->FileSetAsScreenSaverActExecute(); }},
        {"FileSwfToExeAct", [commands] { commands->FileSwfToExeActExecute(); }},
        {"FileExeToSwfAct", [commands] { commands->FileExeToSwfActExecute(); }},
        {"FileExitAct", [this] { close(); }},
        {"ControlPlayAct", [preview] { preview->Play(); }},
        {"ControlPauseAct", [preview] { preview->Pause(); }},
        {"ControlStopAct", [preview] { preview->Stop(); }},
        {"ControlForwardAct", [preview] { preview->Forward(); }},
        {"ControlBackwardAct", [preview] { preview->Backward(); }},
        {"ControlLoopAct", [this] { ControlLoopActExecute(); }},
        {"ViewFullScreenAct", [this] { ViewFullScreenActExecute(); }},
        {"HelpContentsAct", [commands] { commands->HelpContentsActExecute(); }},
        {"HelpVisitVelmoraAct", [commands] { commands->HelpVisitVelmoraActExecute(); }},
        {"HelpAboutAct", [this] { m_asker->ShowAbout(); }},
        {"EditUndoAct", [this] { m_session->Editor().History().undo(); }},
        {"EditRedoAct", [this] { m_session->Editor().History().redo(); }},
        {"InsertTextAct", [this] { m_objList->InsertText(); }},
        {"InsertPictureAct", [this] { m_objList->InsertPicture(); }},
        {"InsertSoundAct", [this] { m_objList->InsertSound(); }},
    };
    for (const auto& [name, handler] : handlers)
        connect(m_actions->Action(name), &QAction::triggered, this, Reporting(handler));
    auto* leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leaveFullScreen, &QShortcut::activated, this, Reporting([this] {
                if (m_fullScreen)
                    ViewFullScreenActExecute();
            }));
}

// Each card has an editor of its own; its changes make the movie anew, and
// its history drives Undo and Redo.
void TMainForm::BindCardEditor() {
    CardEditor& editor = m_session->Editor();
    m_objList->Bind(editor);
    m_panes->Bind(editor);
    // The loop setting is the card's: the preview and the buttons follow it,
    // after the Loop command as after its undo.
    connect(&editor, &CardEditor::CardChanged, this, Reporting([this](MovieChange movie) {
        ShowLoop(m_session->Document().Movie().IsLooping());
        if (movie == MovieChange::Remade)
            m_generation.start();
    }));
    QUndoStack& history = editor.History();
    const auto follow = [this, &history] {
        QAction* undo = m_actions->Action("EditUndoAct");
        QAction* redo = m_actions->Action("EditRedoAct");
        undo->setText(history.canUndo() ? tr("Undo %1").arg(history.undoText()) : tr("Undo"));
        redo->setText(history.canRedo() ? tr("Redo %1").arg(history.redoText()) : tr("Redo"));
        undo->setEnabled(history.canUndo());
        redo->setEnabled(history.canRedo());
    };
    connect(&history, &QUndoStack::indexChanged, this, follow);
    follow();
}

void TMainForm::ApplyState(EditorState state) {
    m_actions->SetGroupEnabled(ActionGroup::Playback, state != EditorState::NoCard);
    m_actions->SetGroupEnabled(ActionGroup::Editing, state == EditorState::Card);
    if (state == EditorState::Card)
        BindCardEditor();
    else
        for (const char* name : {"EditUndoAct", "EditRedoAct"})
            m_actions->Action(name)->setEnabled(false);
    m_panelObj->setVisible(state == EditorState::Card);
    m_panes->setVisible(state == EditorState::Card);
    ShowLoop(m_preview->LoopFlag());
}

void TMainForm::ShowLoop(bool loop) {
    m_preview->SetLoopFlag(loop);
    m_actions->Action("ControlLoopAct")->setChecked(loop);
    m_popupMenu->SetLoopChecked(loop);
    m_titleBand->Button("BtnLoop")->SetLatched(loop);
}

// With a card, the loop setting is an edit of the card that makes no new
// movie; the preview takes it from the card's change. A plain movie only
// plays with it.
void TMainForm::ControlLoopActExecute() {
    const bool loop = m_actions->Action("ControlLoopAct")->isChecked();
    if (m_session->HasCard())
        m_session->Editor().SetLoop(loop);
    else
        ShowLoop(loop);
}

// Full screen is a way of looking at the card, so the card keeps its size.
void TMainForm::ViewFullScreenActExecute() {
    m_fullScreen = !m_fullScreen;
    m_panel1->setVisible(!m_fullScreen);
    setWindowFlag(Qt::WindowStaysOnTopHint, m_fullScreen);
    if (m_fullScreen) {
        m_normalGeometry = geometry();
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager the request alone leaves the window's
        // size as it was, so the screen's size is given too.
        if (const QScreen* display = screen())
            setGeometry(display->geometry());
        showFullScreen();
    } else {
        showNormal();
        setMaximumSize(kMaximumWindowSize);
        setGeometry(m_normalGeometry);
    }
}

void TMainForm::ToggleMaximized() {
    isMaximized() ? showNormal() : showMaximized();
    m_movie->update();
}

void TMainForm::OpenRecentFile(const QString& file) {
    if (!m_fileCommands->MaySetCardAside())
        return;
    if (!QFileInfo::exists(file)) {
        m_asker->ShowError(tr("%1 no longer exists.").arg(file));
        m_recent->Remove(file);
        m_settings->WriteRecentFiles(m_recent->Files());
        m_commandMenu->RefreshRecentFiles();
        return;
    }
    m_fileCommands->OpenFile(file);
}

void TMainForm::OpenStartupFile(const QString& parameter) {
    if (const std::optional<std::filesystem::path> orphan = m_autosave->FindOrphan()) {
        const bool restore = m_asker->AskYesNo(
            tr("The editor ended last time without saving a card. Restore the card as it "
               "was autosaved?"));
        if (restore)
            m_fileCommands->RestoreCard(*orphan);
        m_autosave->RemoveOrphan(*orphan);
        if (restore)
            return;
    }
    const QString extension = QFileInfo(parameter).suffix().toLower();
    if (extension == QLatin1String("swf") || extension == QLatin1String("jvd"))
        m_fileCommands->OpenFile(parameter);
    else
        m_fileCommands->NewFromTemplate(0);
}

// A maximized or full-screen window keeps its size; the movie is drawn to
// fit. The size the stage asks for is remembered all the same, so that a
// window restored to another size resizes the card to itself.
void TMainForm::SizeToStage(common::StageSize stage) {
    const QSize client = FittedClientSize(stage);
    m_loaderSize = client;
    if (isMaximized() || m_fullScreen)
        return;
    m_sizing = true;
    resize(client);
    m_sizing = false;
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlacePanelObj();
    m_movie->update();
    if (m_sizing || m_fullScreen || !m_session->HasCard() || size() == m_loaderSize)
        return;
    m_cardResize.start();
}

// A maximized window gives the card the screen's room; restored, the card
// takes back the stage it had, which a small card's window cannot tell.
void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_session->HasCard())
        return;
    const bool wasMaximized =
        static_cast<const QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
    if (!wasMaximized && isMaximized()) {
        common::RunGuarded(common::LogFailure, [this] {
            IXMLMovie& movie = m_session->Document().Movie();
            m_stageBeforeMaximized = QSize(movie.Width(), movie.Height());
        });
    }
}

// The panes fill the left panel above the object list.
void TMainForm::PlacePanelObj() {
    m_panelObj->move(kPanelObjLeft,
                     height() - TitleBand::kHeight - kPanelObjSize.height() - kPanelObjBottomGap);
    if (m_panes)
        m_panes->setGeometry(0, 0, kPanelLeftWidth, m_panelObj->y());
}

// Resizing the window resizes the card's stage to the preview panel. A window
// that already has the size the card's stage gives it shows the card as it
// is: small stages get a larger panel than themselves.
void TMainForm::ResizeCardToWindow() {
    if (!m_session->HasCard() || m_fullScreen)
        return;
    QSize stage = StageForClientSize(size());
    if (m_stageBeforeMaximized && !isMaximized())
        stage = *std::exchange(m_stageBeforeMaximized, std::nullopt);
    IXMLMovie& movie = m_session->Document().Movie();
    if (FittedClientSize({std::uint32_t(std::max(movie.Width(), 0)),
                          std::uint32_t(std::max(movie.Height(), 0))}) == size())
        return;
    m_session->Editor().ResizeStage(stage.width(), stage.height());
}

// A movie that cannot be made is reported; the edit stays in the card for
// the user to mend.
void TMainForm::GeneratePendingMovie() {
    m_generation.stop();
    if (!m_session->HasCard())
        return;
    common::RunGuarded([this](const QString& message) { m_asker->ShowError(message); },
                       [this] { m_session->MakeSwf(); });
}

// The base title is always the program's own, never an earlier tick's text.
void TMainForm::TimerTitleTimer() {
    QString name;
    if (m_session->HasCard())
        name = QString::fromStdString(m_session->Document().BasePath().filename().string()) +
               QStringLiteral(".jvd");
    else if (m_preview->HasMovie())
        name = m_preview->MovieFileName();
    const TitleText text = ComposeTitle(
        QLatin1String(kBaseTitle), m_preview->HasMovie() ? name : QString(), m_movie->FrameNum(),
        m_movie->TotalFrames(),
        m_session->HasCard() && m_session->IsModified() ? Modified::Yes : Modified::No);
    setWindowTitle(text.windowTitle);
    m_titleBand->SetCaption(text.caption);
}

// Closing asks about unsaved edits; once it goes ahead, the working files
// and this editor's autosave go with the window.
void TMainForm::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    common::RunGuarded([this](const QString& message) { m_asker->ShowError(message); },
                       [&] { mayClose = m_fileCommands->MaySetCardAside(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    m_settings->WriteLastOpenDir(m_lastOpenDir);
    if (!m_fullScreen && !isMaximized())
        m_settings->WriteWindowGeometry(saveGeometry());
    m_session->Close();
    m_preview->Unload();
    m_autosave->Discard();
    event->accept();
}

} // namespace joyvane
