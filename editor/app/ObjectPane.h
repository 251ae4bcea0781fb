#pragma once

#include "editor/document/ObjectKind.h"
#include "editor/editing/FieldWrite.h"
#include "editor/editing/ObjectField.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace joyvane {

class CardEditor;
class UserAsker;

// How a pane shows a field: a line of text, a number, a frame (shown from 1
// while the card counts from 0), a choice from a list, or a colour.
enum class PaneControl { Line, Number, Frame, Choice, Colour };

struct PaneRow {
    ObjectField field;
    const char* label;
    PaneControl control;
};

// The property pane of one kind of object: a field per row, filled from the
// card when its object is shown and after every change of the card, and
// each change of a field sent to the card's editor as a command. Filling
// never stores. Typing a text is one step from its first key to Enter or
// leaving the field, and the preview follows every key.
class ObjectPane : public QWidget {
    Q_OBJECT

public:
    // `choices` gives the items of each Choice field.
    ObjectPane(ObjectKind kind, std::vector<PaneRow> rows,
               std::function<QStringList(ObjectField)> choices, UserAsker& asker, QWidget* parent);

    ObjectKind Kind() const { return m_kind; }
    void Bind(CardEditor* editor) { m_editor = editor; }
    // Shows object `index` of the card, or nothing.
    void Show(std::optional<int> index);
    // Fills the fields again from the card.
    void Fill();

    // The control of a field, for tests and for the window's focus.
    QWidget* Control(ObjectField field) const;

private:
    QWidget* MakeControl(const PaneRow& row);
    void Store(ObjectField field, const FieldValue& value);
    void ChooseColour(ObjectField field);
    template <typename Handler> auto Reporting(Handler handler);

    ObjectKind m_kind;
    std::vector<PaneRow> m_rows;
    std::function<QStringList(ObjectField)> m_choices;
    UserAsker& m_asker;
    CardEditor* m_editor = nullptr;
    std::optional<int> m_index;
    std::map<ObjectField, QWidget*> m_controls;
    bool m_filling = false;
    bool m_typing = false;
};

// The rows of the text, picture and sound panes.
std::vector<PaneRow> TextPaneRows();
std::vector<PaneRow> PicturePaneRows();
std::vector<PaneRow> SoundPaneRows();

} // namespace joyvane
