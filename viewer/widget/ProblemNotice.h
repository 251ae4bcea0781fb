#pragma once

#include "viewer/player/ProblemLog.h"

#include <QPointer>
#include <QToolButton>

class QMessageBox;

namespace widget {

class MovieWidget;

// A quiet notice of what the playing movie cannot show: hidden while the
// movie plays cleanly, a small warning with a count once something is left
// out, and the list with its details when clicked. It never opens anything
// by itself, so a movie with problems says so once and does not nag; the
// count follows the movie, and another movie starts it afresh.
class ProblemNotice : public QToolButton {
    Q_OBJECT

public:
    ProblemNotice(const MovieWidget& movie, QWidget* parent);

    // The problems shown: the movie's, in the order they were found.
    const std::vector<player::Problem>& Problems() const;
    // The list and its details, in a message that stays until closed.
    void ShowDetails();

private:
    bool Overflowed() const;
    void Refresh();

    const MovieWidget& m_movie;
    QPointer<QMessageBox> m_details;
};

// "1 problem", "3 problems", or "100+ problems" when some were left out.
QString ProblemCount(size_t count, bool overflowed);

} // namespace widget
