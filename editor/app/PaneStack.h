#pragma once

#include <QStackedWidget>

#include <vector>

namespace joyvane {

class CardEditor;
class EditorSettings;
class ObjectPane;
class UserAsker;

// The panes of the left panel, one in front at a time: the pane of the
// current object's kind, showing that object, or none for the stage. It
// follows the card's current object and fills the pane again after every
// change of the card.
class PaneStack : public QStackedWidget {
    Q_OBJECT

public:
    PaneStack(EditorSettings& settings, UserAsker& asker, QWidget* parent);

    void Bind(CardEditor& editor);
    // The pane in front, or none.
    ObjectPane* Current() const;

private:
    void ShowCurrentObject();

    CardEditor* m_editor = nullptr;
    std::vector<ObjectPane*> m_panes;
};

} // namespace joyvane
