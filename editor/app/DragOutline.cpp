/*
 * An overlay child of the movie widget that lets mouse events pass through to the movie. ShowAt
 * sizes it to the whole parent and raises it, and it paints the dragged object's outline and a
 * line from the drag start to the mouse.
 */
#include "editor/app/DragOutline.h"

#include <QPainter>

namespace joyvane {

DragOutline::DragOutline(QWidget* movie) : QWidget(movie) {
    setObjectName(QStringLiteral("DragOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DragOutline::ShowAt(const QRect& outline, const QPoint& start, const QPoint& current) {
    m_outline = outline;
    m_start = start;
    m_current = current;
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
}

// Drawn twice, dark over light, so it shows on any card colour.
void DragOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen light(Qt::white, 1);
    QPen dark(QColor(0x20, 0x60, 0xC0), 1, Qt::DashLine);
    for (const QPen& pen : {light, dark}) {
        painter.setPen(pen);
        if (!m_outline.isEmpty())
            painter.drawRect(m_outline.adjusted(0, 0, -1, -1));
        painter.drawLine(m_start, m_current);
    }
}

} // namespace joyvane
