#pragma once

#include <QDialog>

namespace joyvane {

// The editor's About box: the product's name and version, where to find its
// makers, and the machine's memory as it stood when the box was made. Made
// once and kept by the main window, shown modally above everything.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent);
};

} // namespace joyvane
