#pragma once

#include <QDialog>

namespace cardplayer {

// The About box: the program's name and version and the machine's memory,
// as they stood when the box was first opened.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // "Version 1.2 (Build 3)" from the version this program was built as.
    static QString VersionText();
    // "523,760 KB": whole kilobytes with thousands separators.
    static QString KilobytesText(quint64 kilobytes);
};

} // namespace cardplayer
