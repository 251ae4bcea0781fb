/*
 * A label drawn in the palette's link colour with a pointing cursor. Hovering toggles the
 * underline through its font, and a left-button release inside the label opens its URL.
 */
#include "editor/app/dialogs/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace joyvane {

TLinkLabel::TLinkLabel(const QString& text, const QUrl& url, QWidget* parent)
    : QLabel(text, parent), m_url(url) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(url.toDisplayString());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    setPalette(palette);
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
    SetUnderlined(true);
    QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event) {
    SetUnderlined(false);
    QLabel::leaveEvent(event);
}

// Checking the release point lets the user back out by dragging off the label before letting go.
void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(m_url);
    QLabel::mouseReleaseEvent(event);
}

void TLinkLabel::SetUnderlined(bool underlined) {
    QFont font = this->font();
    font.setUnderline(underlined);
    setFont(font);
}

} // namespace joyvane
