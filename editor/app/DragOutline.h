#pragma once

#include <QWidget>

namespace joyvane {

// The dashed outline of the object being dragged, drawn over the movie
// without taking its mouse events.
class DragOutline : public QWidget {
    Q_OBJECT

public:
    explicit DragOutline(QWidget* movie);

    // `outline` is in the movie widget's pixels; an empty one shows only
    // the mouse's way from where the drag started.
    void ShowAt(const QRect& outline, const QPoint& start, const QPoint& current);
    QRect Outline() const { return m_outline; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_outline;
    QPoint m_start;
    QPoint m_current;
};

} // namespace joyvane
