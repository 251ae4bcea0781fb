/*
 * Shows a small warning button with the count of a MovieWidget's problems, hidden while there are
 * none, and on a click a non-modal box that lists them. Refresh runs on each ProblemsChanged and
 * reads the problem log afresh; a widget without a log counts as having no problems. The details
 * box is made when none is held, is deleted when it closes, and is closed by Refresh once the
 * problems are gone.
 */
#include "viewer/widget/ProblemNotice.h"

#include "common/widgets/HandlerGuard.h"
#include "viewer/widget/MovieWidget.h"

#include <QMessageBox>
#include <QStyle>

namespace widget {

// For example, (1, false) gives "1 problem", (50, true) gives "50+ problems" and (0, false) gives
// "0 problems".
QString ProblemCount(size_t count, bool overflowed) {
    const QString number = QString::number(count) + (overflowed ? QStringLiteral("+") : QString());
    return count == 1 && !overflowed ? QObject::tr("1 problem")
                                     : QObject::tr("%1 problems").arg(number);
}

ProblemNotice::ProblemNotice(const MovieWidget& movie, QWidget* parent)
    : QToolButton(parent), m_movie(movie) {
    setObjectName(QStringLiteral("ProblemNotice"));
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    setIconSize(QSize(12, 12));
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Part of this movie cannot be shown. Click for details."));
    setHidden(true);
    connect(&movie, &MovieWidget::ProblemsChanged, this,
            common::Guarded(common::LogFailure, [this] { Refresh(); }));
    connect(this, &QToolButton::clicked, this,
            common::Guarded(common::LogFailure, [this] { ShowDetails(); }));
}

const std::vector<player::Problem>& ProblemNotice::Problems() const {
    // A static empty list lets a reference be returned when there is no log.
    static const std::vector<player::Problem> none;
    const player::ProblemLog* log = m_movie.Problems();
    return log ? log->Entries() : none;
}

bool ProblemNotice::Overflowed() const {
    const player::ProblemLog* log = m_movie.Problems();
    return log && log->Overflowed();
}

void ProblemNotice::Refresh() {
    setText(ProblemCount(Problems().size(), Overflowed()));
    setHidden(Problems().empty());
    // Closing the box also deletes it, because of WA_DeleteOnClose.
    if (m_details && Problems().empty())
        m_details->close();
}

// The people's words once each, as several problems often share them; the
// details, which tell them apart, are one click further.
void ProblemNotice::ShowDetails() {
    QStringList words;
    QStringList details;
    for (const player::Problem& problem : Problems()) {
        const QString said = QString::fromStdString(problem.words);
        // Repeated words are kept once, in the order first seen; every problem's details are kept,
        // one per line.
        if (!words.contains(said))
            words.append(said);
        details.append(QString::fromStdString(problem.details));
    }
    if (Overflowed())
        details.append(tr("(More problems were found than are listed here.)"));
    if (!m_details) {
        m_details = new QMessageBox(QMessageBox::Warning, tr("Problems in this movie"), QString(),
                                    QMessageBox::Close, window());
        m_details->setObjectName(QStringLiteral("ProblemDetails"));
        m_details->setAttribute(Qt::WA_DeleteOnClose);
        // Non-modal, so the movie and its window stay usable while the box is open.
        m_details->setWindowModality(Qt::NonModal);
    }
    m_details->setText(tr("Part of this movie cannot be shown or heard; it plays without it."));
    m_details->setInformativeText(QStringLiteral("• ") + words.join(QStringLiteral("\n• ")));
    m_details->setDetailedText(details.join(QLatin1Char('\n')));
    m_details->show();
    m_details->raise();
}

} // namespace widget
