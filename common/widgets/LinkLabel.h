#pragma once

#include <QLabel>
#include <QUrl>

namespace common {

// A text that opens `url` with the desktop's handler (the browser for a web
// address, the mail program for a "mailto:" one) when clicked, and is
// underlined while the mouse is over it, as links on the web are.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, const QUrl& url, QWidget* parent);

    const QUrl& Url() const { return m_url; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUnderlined(bool underlined);

    QUrl m_url;
};

// The links to the people who make Joyvane: their web site, and a new mail
// message to them.
LinkLabel* MakerWebSiteLink(QWidget* parent);
LinkLabel* MakerMailLink(QWidget* parent);

} // namespace common
