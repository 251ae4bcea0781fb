#pragma once

#include "editor/app/dialogs/ShareSubject.h"
#include "editor/app/dialogs/ShareWorker.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace joyvane {

// "Share": the card as a video, an animated GIF, pictures and a web page in
// a folder. The forms and the size are chosen here; the share runs off the
// window's thread with a progress bar, and Cancel leaves the folder as it
// was. Characters the card's fonts lack are listed before anything is made.
class TShareForm : public QDialog {
    Q_OBJECT

public:
    TShareForm(ShareSubject subject, QWidget* parent);

    void SetFolder(const QString& folder);
    bool IsSharing() const { return m_worker.IsRunning(); }

    void ShareClick();
    void CancelClick();

protected:
    void reject() override;

private:
    QLayout* FolderRow();
    QLayout* FormRows();
    QLayout* SizeRow();
    QLayout* ButtonRow();
    void ShowProgress();
    void Finished(ShareOutcome outcome, const QString& failure, const QStringList& written);
    void SetSharing(bool sharing);
    void ReportFailure(const QString& message);

    ShareSubject m_subject;
    ShareWorker m_worker;
    QTimer m_progressTimer;
    QLineEdit* m_folder = nullptr;
    QCheckBox* m_mp4 = nullptr;
    QCheckBox* m_gif = nullptr;
    QCheckBox* m_png = nullptr;
    QCheckBox* m_page = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_share = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace joyvane
