#include "editor/app/dialogs/UserMessageBox.h"

#include <QMessageBox>

namespace joyvane {

// Any kind other than Information is shown as a critical box. All boxes carry the program name as
// their title, and each call blocks until the box is dismissed.
UserMessageBox DesktopMessageBox() {
    return [](QWidget* parent, MessageKind kind, const QString& text) {
        const QString title = QStringLiteral("Joyvane");
        if (kind == MessageKind::Information)
            QMessageBox::information(parent, title, text);
        else
            QMessageBox::critical(parent, title, text);
    };
}

} // namespace joyvane
