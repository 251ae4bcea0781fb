#pragma once

#include "editor/app/dialogs/UserMessageBox.h"

#include "editor/packaging/ConversionResult.h"

#include <QDialog>

#include <filesystem>

class QLineEdit;

namespace joyvane {

// What tells the two conversion dialogs apart: their texts, the names of
// their fields and the files they offer.
struct ConversionTexts {
    const char* formName;
    const char* caption; // also the heading, followed by ":"
    const char* sourceName;
    const char* sourceLabel;
    const char* sourceFilter;
    const char* targetName;
    const char* targetLabel;
    const char* targetFilter;
    const char* targetExtension; // offered for a newly chosen source
    QSize clientSize;
};

// A dialog that converts one file into another on OK: a source field and a
// target field, each with a browse button. How the conversion ended is told
// in a message box and the dialog closes; a fault that stops it (a file that
// cannot be read or written) is told too and the dialog stays open, so the
// user can mend the paths and try again.
class TConversionForm : public QDialog {
    Q_OBJECT

public:
    void SetPaths(const QString& source, const QString& target);
    QString SourcePath() const;
    QString TargetPath() const;
    void SetMessageBox(UserMessageBox messageBox) { m_messageBox = std::move(messageBox); }

protected:
    TConversionForm(const ConversionTexts& texts, QWidget* parent);

    virtual ConversionResult Convert(const std::filesystem::path& source,
                                     const std::filesystem::path& target) = 0;

private:
    void OKClick();
    void BrowseSource();
    void BrowseTarget();
    QLayout* PathRows();

    const ConversionTexts& m_texts;
    QLineEdit* m_source;
    QLineEdit* m_target;
    UserMessageBox m_messageBox = DesktopMessageBox();
};

} // namespace joyvane
