#pragma once

#include <QDialog>

namespace cardplayer {

// The About box: the program's name and version and the machine's memory,
// as they stood when the box was first opened.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);
};

} // namespace cardplayer
