#include "player/MainForm.h"

#include "player/AboutForm.h"

#include "common/StageProbe.h"
#include "common/widgets/FrameSlider.h"
#include "viewer/swf/ReadError.h"
#include "viewer/widget/MovieTransport.h"
#include "viewer/widget/MovieWidget.h"
#include "viewer/widget/ProblemNotice.h"
#include "viewer/widget/TransportSlider.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace cardplayer {

namespace {

constexpr QSize kDesignedSize(483, 319);
// The slider starts one below the first frame.
constexpr int kSliderMinimum = -1;
constexpr char kUnloadAddress[] = "http://";

} // namespace

TMainForm::TMainForm(player::SoundSink* sound, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QApplication::applicationDisplayName());
    BuildMenus();
    setCentralWidget(BuildClientArea());
    m_movie->SetSoundSink(sound);
    m_report = [this](const QString& message) {
        QMessageBox::warning(this, QApplication::applicationDisplayName(), message);
    };
    m_chooseMovie = [this] {
        return QFileDialog::getOpenFileName(this, tr("Open"), QString(), tr("Flash file (*.swf)"));
    };
    qApp->installEventFilter(this);
    resize(kDesignedSize);
    ShowEmpty(tr("No movie is open."));
}

TMainForm::~TMainForm() {
    qApp->removeEventFilter(this);
    // The movie's file goes with m_extracted, so the movie is let go first.
    m_movie->SetMovie(kUnloadAddress);
}

QWidget* TMainForm::BuildClientArea() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolBar(client);
    m_movie = new widget::MovieWidget(client);
    m_movie->setObjectName(QStringLiteral("ShockwaveFlash"));
    m_emptyMessage = new QLabel(client);
    m_emptyMessage->setObjectName(QStringLiteral("EmptyMessage"));
    m_emptyMessage->setAlignment(Qt::AlignCenter);
    m_emptyMessage->setWordWrap(true);
    m_pages = new QStackedWidget(client);
    m_pages->addWidget(m_movie);
    m_pages->addWidget(m_emptyMessage);
    layout->addWidget(m_pages, 1);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(0);
    m_slider = new common::FrameSlider(client);
    m_slider->setObjectName(QStringLiteral("SliderPlay"));
    m_slider->setFixedHeight(kSliderHeight);
    m_slider->setMinimum(kSliderMinimum);
    sliderRow->addWidget(m_slider, 1);
    auto* notice = new widget::ProblemNotice(*m_movie, client);
    notice->setFixedHeight(kSliderHeight);
    sliderRow->addWidget(notice);
    layout->addLayout(sliderRow);
    m_transport = new widget::MovieTransport(*m_movie, this);
    new widget::TransportSlider(*m_transport, *m_slider,
                                [this](const QString& message) { ReportFailure(message); });
    return client;
}

QAction* TMainForm::AddAction(QMenu* menu, const char* name, const QString& text,
                              std::function<void()> handler) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    menu->addAction(action);
    return action;
}

std::function<void()> TMainForm::Reporting(std::function<void()> handler) {
    return common::Guarded([this](const QString& message) { ReportFailure(message); },
                           std::move(handler));
}

void TMainForm::ReportFailure(const QString& message) {
    if (m_report)
        m_report(message);
}

void TMainForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    AddAction(file, "Open1", tr("&Open..."), Reporting([this] { Open1Click(); }))
        ->setShortcut(QKeySequence::Open);
    AddAction(file, "Close1", tr("&Close"), Reporting([this] { Close1Click(); }))
        ->setShortcut(QKeySequence::Close);
    file->addSeparator();
    AddAction(file, "Exit1", tr("E&xit"), Reporting([this] { close(); }))
        ->setShortcut(QKeySequence::Quit);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    // A movie that can no longer be probed leaves the window as it is.
    AddAction(view, "N1001", tr("100%"),
              common::Guarded(common::LogFailure, [this] { N1001Click(); }));
    QMenu* control = menuBar()->addMenu(tr("&Control"));
    AddAction(control, "Play1", tr("&Play"), Reporting([this] { m_transport->Play(); }));
    AddAction(control, "Stop1", tr("&Stop"), Reporting([this] { m_transport->Stop(); }));
    control->addSeparator();
    AddAction(control, "Backward1", tr("&Backward"),
              Reporting([this] { m_transport->Backward(); }));
    AddAction(control, "Forward1", tr("&Forward"), Reporting([this] { m_transport->Forward(); }));
    control->addSeparator();
    AddAction(control, "Loop1", tr("&Loop"), Reporting([this] { Loop1Click(); }));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    AddAction(help, "About1", tr("&About..."), Reporting([this] { About1Click(); }));
}

// The tool buttons share the menu items' actions, so both stay in step.
void TMainForm::BuildToolBar(QWidget* client) {
    auto* toolBar = new QToolBar(client);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setFixedHeight(kToolBarHeight);
    client->layout()->addWidget(toolBar);
    const struct {
        const char* action;
        const char* button;
        QStyle::StandardPixmap icon;
        bool separatorAfter;
    } buttons[] = {
        {"Open1", "ToolButton1", QStyle::SP_DialogOpenButton, true},
        {"Play1", "ToolButton2", QStyle::SP_MediaPlay, false},
        {"Stop1", "ToolButton3", QStyle::SP_MediaStop, true},
        {"Backward1", "ToolButton4", QStyle::SP_MediaSeekBackward, false},
        {"Forward1", "ToolButton5", QStyle::SP_MediaSeekForward, true},
    };
    for (const auto& button : buttons) {
        QAction* action = findChild<QAction*>(QLatin1String(button.action));
        action->setIcon(style()->standardIcon(button.icon));
        toolBar->addAction(action);
        toolBar->widgetForAction(action)->setObjectName(QLatin1String(button.button));
        if (button.separatorAfter)
            toolBar->addSeparator();
    }
    // The loop button shows the movie's loop setting by staying pressed,
    // where the menu item carries no check mark.
    m_loopButton = new QToolButton(toolBar);
    m_loopButton->setObjectName(QStringLiteral("ControlLoop"));
    m_loopButton->setCheckable(true);
    m_loopButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_loopButton->setToolTip(tr("Loop"));
    connect(m_loopButton, &QToolButton::clicked, this, Reporting([this] { Loop1Click(); }));
    toolBar->addWidget(m_loopButton);
}

void TMainForm::OpenAppendedMovie(const std::filesystem::path& program) {
    try {
        m_extracted =
            std::make_unique<ExtractedMovie>(program, common::TrailerLayout::SelfRunningCard);
        Load(m_extracted->Path());
    } catch (const std::exception& error) {
        ShowFailure(error);
    }
}

void TMainForm::OpenMovieFile(const QString& path) {
    try {
        Load(path.toStdString());
    } catch (const std::exception& error) {
        ShowFailure(error);
    }
}

QString TMainForm::EmptyMessage() const {
    return m_pages->currentWidget() == m_emptyMessage ? m_emptyMessage->text() : QString();
}

// The stage is probed before loading, so a file too short to be a movie is
// refused before the player lets go of the movie it shows.
void TMainForm::Load(const std::filesystem::path& path) {
    common::ProbeStage(path);
    m_movie->SetMovie(path.string());
    m_pages->setCurrentWidget(m_movie);
    FitToMovie();
    m_transport->Play();
    m_transport->MovieChanged();
    m_loopButton->setChecked(m_movie->Loop());
}

void TMainForm::ShowEmpty(const QString& message) {
    m_movie->SetMovie(kUnloadAddress);
    m_emptyMessage->setText(message);
    m_emptyMessage->setToolTip(QString());
    m_pages->setCurrentWidget(m_emptyMessage);
    m_transport->MovieChanged();
}

// The window says why in the words of the person who opened the movie; what
// the reader found exactly (figures, tag, byte offset) is in the tool tip,
// where whoever looks into a fault report finds it.
void TMainForm::ShowFailure(const std::exception& error) {
    ShowEmpty(QString::fromStdString(error.what()));
    if (const auto* readError = dynamic_cast<const swf::ReadError*>(&error))
        m_emptyMessage->setToolTip(QString::fromStdString(readError->details()));
}

// The client area becomes the stage plus tool bar and slider, within what
// the screen offers: a stage of thousands of pixels from a damaged movie
// must not make a window (and its buffers) of that size.
void TMainForm::FitToMovie() {
    const common::StageSize stage = common::ProbeStage(std::filesystem::path(m_movie->Movie()));
    QSize client(int(std::min<quint32>(stage.widthPixels, QWIDGETSIZE_MAX)),
                 int(std::min<quint32>(stage.heightPixels, QWIDGETSIZE_MAX)));
    client.rheight() += kToolBarHeight + kSliderHeight;
    const int menuHeight = menuBar()->heightForWidth(client.width());
    QSize outer(client.width(), client.height() + std::max(menuHeight, 0));
    if (const QScreen* display = screen())
        outer = outer.boundedTo(display->availableGeometry().size());
    resize(outer);
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}

void TMainForm::Open1Click() {
    const QString path = m_chooseMovie ? m_chooseMovie() : QString();
    if (!path.isEmpty())
        OpenMovieFile(path);
}

void TMainForm::Close1Click() {
    m_transport->Stop();
    ShowEmpty(tr("No movie is open."));
    setWindowTitle(QApplication::applicationDisplayName());
}

void TMainForm::N1001Click() {
    if (!m_movie->Movie().empty())
        FitToMovie();
}

void TMainForm::Loop1Click() {
    m_transport->ToggleLoop();
    m_loopButton->setChecked(m_movie->Loop());
}

// The box is made once and shown again on every later request.
void TMainForm::About1Click() {
    if (!m_about)
        m_about = new TAboutForm(this);
    m_about->exec();
}

bool TMainForm::IsOverMovieOrToolBar(const QPoint& globalPosition) const {
    const QWidget* client = centralWidget();
    const QPoint position = client->mapFromGlobal(globalPosition);
    return position.x() >= 0 && position.x() < client->width() && position.y() >= 0 &&
           position.y() < client->height() - kSliderHeight;
}

// Every event of the program passes here: a right-button press over the
// movie or the tool bar is dropped, so no context menu opens there.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* target = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::RightButton && target && target->window() == this &&
            IsOverMovieOrToolBar(mouse->globalPosition().toPoint()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace cardplayer
