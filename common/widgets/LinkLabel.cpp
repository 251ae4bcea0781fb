/*
 * Draws a label as a clickable link: the constructor takes the palette's link colour and a
 * pointing cursor, the enter and leave handlers toggle an underline by swapping the font, and a
 * left-button release inside the label opens the stored URL with the desktop's handler. The two
 * factory functions build such labels for the maker's web site and mail address and leave them
 * owned by `parent`.
 */
#include "common/widgets/LinkLabel.h"

#include "common/MakerAddresses.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace common {

LinkLabel::LinkLabel(const QString& text, const QUrl& url, QWidget* parent)
    : QLabel(text, parent), m_url(url) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(url.toDisplayString());
    QPalette palette = this->palette();
    // WindowText takes the palette's Link colour, so the plain label text follows the current
    // theme's link colour.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    setPalette(palette);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    SetUnderlined(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    SetUnderlined(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Checking that the release lands inside the label lets the user cancel a click by dragging
    // off before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(m_url);
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::SetUnderlined(bool underlined) {
    QFont font = this->font();
    font.setUnderline(underlined);
    setFont(font);
}

LinkLabel* MakerWebSiteLink(QWidget* parent) {
    return new LinkLabel(QLatin1String(kMakerWebSite), QUrl(QLatin1String(kMakerWebSite)), parent);
}

LinkLabel* MakerMailLink(QWidget* parent) {
    return new LinkLabel(QLatin1String(kMakerMailAddress),
                         QUrl(QStringLiteral("mailto:") + QLatin1String(kMakerMailAddress)),
                         parent);
}

} // namespace common
