#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace joyvane {

// The template guide that New shows: the templates a card can start from as
// large icons. OK is offered only while a template is chosen; a double click
// on one chooses it at once, and Escape cancels.
class TGuideForm : public QDialog {
    Q_OBJECT

public:
    explicit TGuideForm(QWidget* parent);

    // The row of the template chosen last: 0 for "Blank", 1 for "Birthday".
    int TemplateIndex() const { return m_templateIndex; }

private:
    void ListView1SelectItem();
    void ListView1DblClick();
    void OkBtnClick();

    QListWidget* m_list;
    QPushButton* m_ok;
    int m_templateIndex = 0;
};

} // namespace joyvane
