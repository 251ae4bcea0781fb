/*
 * Builds the Share dialog from four row builders and then drives a ShareWorker. ShareClick gathers
 * the folder, the checked forms and the size into a request and starts the worker. While it runs,
 * a timer polls the worker's frame counts into the progress bar. The worker's Finished signal
 * lands in Finished, which re-enables the controls and reports the outcome. Close doubles as
 * Cancel while a share runs, and failures raised in handlers go through ReportFailure.
 */
#include "editor/app/dialogs/ShareForm.h"

#include "editor/app/dialogs/NamedWidget.h"

#include "common/widgets/HandlerGuard.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace joyvane {

namespace {

// While a share runs, the progress bar is refreshed from the worker's counters at this interval.
constexpr int kProgressMilliseconds = 100;
// These are the bounds for each side of the output size in the two spin boxes.
constexpr int kLargestSide = 4096;
constexpr int kSmallestSide = 2;
constexpr int kMinimumWidth = 420;

} // namespace

TShareForm::TShareForm(ShareSubject subject, QWidget* parent)
    : QDialog(parent), m_subject(std::move(subject)) {
    setObjectName(QStringLiteral("ShareForm"));
    setWindowTitle(tr("Share"));
    setMinimumWidth(kMinimumWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named(
        new QLabel(tr("Share the card with people who cannot play a movie:"), this), "Label1"));
    layout->addLayout(FolderRow());
    layout->addLayout(FormRows());
    layout->addLayout(SizeRow());
    // The coverage list is shown only when some characters lack a glyph, one per line under a
    // heading.
    if (!m_subject.coverage.isEmpty()) {
        auto* coverage = Named(new QLabel(tr("Characters the fonts lack:") + QLatin1Char('\n') +
                                              m_subject.coverage.join(QLatin1Char('\n')),
                                          this),
                               "CoverageLabel");
        coverage->setWordWrap(true);
        layout->addWidget(coverage);
    }
    m_progress = Named(new QProgressBar(this), "ShareProgress");
    // A range of 0..1 at value 0 shows an empty bar until the worker knows its frame total.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    m_status = Named(new QLabel(this), "StatusLabel");
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addLayout(ButtonRow());
    // Finished is wrapped by common::Guarded with ReportFailure as its failure handler; the
    // timer's handler uses common::LogFailure instead.
    const auto report = [this](const QString& message) { ReportFailure(message); };
    connect(&m_worker, &ShareWorker::Finished, this,
            common::Guarded(report, [this](ShareOutcome outcome, const QString& failure,
                                           const QStringList& written) {
                Finished(outcome, failure, written);
            }));
    m_progressTimer.setInterval(kProgressMilliseconds);
    connect(&m_progressTimer, &QTimer::timeout, this,
            common::Guarded(common::LogFailure, [this] { ShowProgress(); }));
}

QLayout* TShareForm::FolderRow() {
    m_folder = Named(new QLineEdit(this), "FolderEdit");
    auto* browse = Named(new QToolButton(this), "BrowseFolderBtn");
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(tr("Browse"));
    // An empty result means the folder dialog was cancelled, so the field keeps its text.
    connect(browse, &QToolButton::clicked, this, common::Guarded(common::LogFailure, [this] {
                const QString chosen =
                    QFileDialog::getExistingDirectory(this, tr("Share into"), m_folder->text());
                if (!chosen.isEmpty())
                    m_folder->setText(chosen);
            }));
    auto* row = new QHBoxLayout;
    row->addWidget(Named(new QLabel(tr("Folder:"), this), "Label2"));
    row->addWidget(m_folder, 1);
    row->addWidget(browse);
    return row;
}

QLayout* TShareForm::FormRows() {
    m_mp4 = Named(new QCheckBox(tr("Video (MP4) with the card's sound"), this), "Mp4Check");
    m_gif = Named(new QCheckBox(tr("Animated GIF"), this), "GifCheck");
    m_png = Named(new QCheckBox(tr("Pictures of every frame (PNG)"), this), "PngCheck");
    m_page = Named(new QCheckBox(tr("Web page with the video and the card to download"), this),
                   "PageCheck");
    auto* rows = new QVBoxLayout;
    // All four forms start checked.
    for (QCheckBox* form : {m_mp4, m_gif, m_png, m_page}) {
        form->setChecked(true);
        rows->addWidget(form);
    }
    return rows;
}

QLayout* TShareForm::SizeRow() {
    // The range is set before the values; otherwise QSpinBox's default 0..99 range would clamp a
    // stage width such as 550 down to 99. Any value outside 2..4096 is clamped to those bounds.
    const QSize size = DefaultShareSize(m_subject.stage);
    m_width = Named(new QSpinBox(this), "WidthEdit");
    m_height = Named(new QSpinBox(this), "HeightEdit");
    for (QSpinBox* side : {m_width, m_height})
        side->setRange(kSmallestSide, kLargestSide);
    m_width->setValue(size.width());
    m_height->setValue(size.height());
    auto* row = new QHBoxLayout;
    row->addWidget(Named(new QLabel(tr("Size:"), this), "Label3"));
    row->addWidget(m_width);
    row->addWidget(new QLabel(QStringLiteral("x"), this));
    row->addWidget(m_height);
    row->addWidget(new QLabel(tr("pixels"), this));
    row->addStretch();
    return row;
}

QLayout* TShareForm::ButtonRow() {
    m_share = Named(new QPushButton(tr("Share"), this), "ShareBtn");
    m_share->setDefault(true);
    m_cancel = Named(new QPushButton(tr("Close"), this), "CancelBtn");
    const auto report = [this](const QString& message) { ReportFailure(message); };
    connect(m_share, &QPushButton::clicked, this,
            common::Guarded(report, [this] { ShareClick(); }));
    connect(m_cancel, &QPushButton::clicked, this,
            common::Guarded(report, [this] { CancelClick(); }));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_share);
    row->addWidget(m_cancel);
    return row;
}

void TShareForm::SetFolder(const QString& folder) { m_folder->setText(folder); }

// A second click while a share is running is ignored, so only one share runs at a time.
void TShareForm::ShareClick() {
    if (m_worker.IsRunning())
        return;
    const QString folder = m_folder->text().trimmed();
    unsigned forms = 0;
    const std::pair<QCheckBox*, ShareForm> choices[] = {{m_mp4, ShareForm::Mp4},
                                                        {m_gif, ShareForm::Gif},
                                                        {m_png, ShareForm::Png},
                                                        {m_page, ShareForm::WebPage}};
    // Each checked box ORs its form's bit into forms. For example, with only MP4 and PNG checked
    // the result is Mp4|Png; with nothing checked it is 0, which is refused below.
    for (const auto& [box, form] : choices)
        if (box->isChecked())
            forms |= unsigned(form);
    if (folder.isEmpty() || forms == 0) {
        m_status->setText(tr("Choose a folder and at least one form."));
        return;
    }
    // This disables the inputs, turns Close into Cancel and starts the progress timer before the
    // worker begins.
    SetSharing(true);
    m_status->setText(tr("Sharing..."));
    // The request takes the movie, loop flag and name from the subject, plus the trimmed folder
    // and the current spin box values.
    m_worker.Start({.movie = m_subject.movie,
                    .loops = m_subject.loops,
                    .folder = folder.toStdString(),
                    .name = m_subject.name,
                    .forms = forms,
                    .size = QSize(m_width->value(), m_height->value())});
}

// While a share runs, this only signals the worker and the dialog stays open until Finished
// arrives. A later click, now on Close, rejects the dialog.
void TShareForm::CancelClick() {
    if (m_worker.IsRunning()) {
        m_worker.Cancel();
        m_status->setText(tr("Cancelling..."));
        return;
    }
    QDialog::reject();
}

// Escape and the window's close button cancel a running share; the dialog
// closes once the worker has cleaned up.
void TShareForm::reject() { CancelClick(); }

// Total stays 0 until the movie is read, so the bar keeps its empty 0..1 state until then. For
// example, 30 of 120 frames shows a quarter-full bar.
void TShareForm::ShowProgress() {
    const std::size_t total = m_worker.Total();
    if (total > 0) {
        m_progress->setRange(0, int(total));
        m_progress->setValue(int(m_worker.Done()));
    }
}

// A failure message takes precedence over the outcome. Failure and cancellation both reset the bar
// to empty, while success fills it to its maximum.
void TShareForm::Finished(ShareOutcome outcome, const QString& failure,
                          const QStringList& written) {
    SetSharing(false);
    if (!failure.isEmpty()) {
        m_progress->setValue(0);
        m_status->setText(tr("The card was not shared; the folder is as it was.\n") + failure);
    } else if (outcome == ShareOutcome::Cancelled) {
        m_progress->setValue(0);
        m_status->setText(tr("Cancelled; the folder is as it was."));
    } else {
        m_progress->setValue(m_progress->maximum());
        m_status->setText(tr("Shared into %1:\n%2").arg(m_folder->text(), written.join(", ")));
    }
    // The status text can grow by several lines, so the dialog is resized to fit.
    adjustSize();
}

void TShareForm::SetSharing(bool sharing) {
    // Cancel stays enabled throughout, because it is the way to stop a running share.
    for (QWidget* control : std::initializer_list<QWidget*>{m_folder, m_mp4, m_gif, m_png, m_page,
                                                            m_width, m_height, m_share})
        control->setEnabled(!sharing);
    m_cancel->setText(sharing ? tr("Cancel") : tr("Close"));
    if (sharing)
        m_progressTimer.start();
    else
        m_progressTimer.stop();
}

// This brings the controls back in line with whether the worker is actually running, since a
// failure can be raised whether or not a share is in progress.
void TShareForm::ReportFailure(const QString& message) {
    SetSharing(m_worker.IsRunning());
    m_status->setText(message);
}

} // namespace joyvane
