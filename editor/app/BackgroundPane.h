#pragma once

#include "editor/editing/CardEditor.h"

#include <QTimer>
#include <QWidget>

#include <map>

class QPushButton;
class QSpinBox;

namespace joyvane {

class UserAsker;

// The stage's pane: its colour, frame rate and size. A new colour is stored
// at once; the size and rate are stored together, as one step, a second
// after the first of a run of changes, or at once on Enter, so that typing
// "640" does not make three movies.
class BackgroundPane : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStoreDelayMs = 1000;

    BackgroundPane(UserAsker& asker, QWidget* parent);

    void Bind(CardEditor* editor) { m_editor = editor; }
    void Fill();
    QSpinBox& Field(StageField field) const { return *m_fields.at(field); }
    QPushButton& ColourButton() const { return *m_colour; }

private:
    void StoreStage();
    void ChooseColour();
    template <typename Handler> auto Reporting(Handler handler);

    UserAsker& m_asker;
    CardEditor* m_editor = nullptr;
    std::map<StageField, QSpinBox*> m_fields;
    QPushButton* m_colour = nullptr;
    QTimer m_delay;
    bool m_filling = false;
};

} // namespace joyvane
