#pragma once

#include <QLabel>
#include <QUrl>

namespace joyvane {

// A text that opens `url` with the desktop's handler (the browser for a web
// address, the mail program for a "mailto:" one) when clicked, and is
// underlined while the mouse is over it, as links on the web are.
class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    TLinkLabel(const QString& text, const QUrl& url, QWidget* parent);

    const QUrl& Url() const { return m_url; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUnderlined(bool underlined);

    QUrl m_url;
};

} // namespace joyvane
