#pragma once

#include <QStackedWidget>

#include <vector>

namespace joyvane {

class BackgroundPane;
class CardEditor;
class EditorSettings;
class ObjectPane;
class UserAsker;

// The panes of the left panel, one in front at a time: the pane of the
// current object's kind, showing that object, or the stage's without one. It
// follows the card's current object and fills the pane again after every
// change of the card.
class PaneStack : public QStackedWidget {
    Q_OBJECT

public:
    PaneStack(EditorSettings& settings, UserAsker& asker, QWidget* parent);

    void Bind(CardEditor& editor);
    // The object pane in front, or none when the stage's is.
    ObjectPane* Current() const;
    BackgroundPane& Background() const { return *m_background; }

private:
    void ShowCurrentObject();

    CardEditor* m_editor = nullptr;
    BackgroundPane* m_background = nullptr;
    std::vector<ObjectPane*> m_panes;
};

} // namespace joyvane
