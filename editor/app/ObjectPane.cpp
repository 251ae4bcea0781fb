/*
 * Builds a property form for one object kind from a list of rows, each giving a field, a label and
 * a kind of control, and turns a user's change in a control into a field write through the bound
 * card editor. Fill reads each row's field from the shown object into its control while m_filling
 * is set, so the signals that filling raises store nothing. Typing in a text line is wrapped in
 * one editor gesture from its first edit to editingFinished. A failing handler goes through
 * Reporting, which shows the error and refills the pane from the card. Until Bind has given an
 * editor and Show an index, both Store and Fill do nothing.
 */
#include "editor/app/ObjectPane.h"

#include "editor/app/ColourSwatch.h"
#include "editor/app/UserAsker.h"
#include "editor/editing/CardEditor.h"
#include "editor/editing/FieldRead.h"

#include "common/widgets/HandlerGuard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace joyvane {

namespace {

using enum ObjectField;

} // namespace

// Rows appear in the form in this order. Two rows share the label "Color:" but are different
// fields: FontColor is a colour button, ExColor a plain number.
std::vector<PaneRow> TextPaneRows() {
    return {
        {Content, "Text:", PaneControl::Line},        {FontName, "Font:", PaneControl::Choice},
        {FontSize, "Size:", PaneControl::Choice},     {FontColor, "Color:", PaneControl::Colour},
        {PositionX, "PosX:", PaneControl::Number},    {PositionY, "PosY:", PaneControl::Number},
        {StartTime, "&Start:", PaneControl::Frame},   {EndTime, "&End:", PaneControl::Frame},
        {EffectName, "Effect:", PaneControl::Choice}, {ExScale, "Scale:", PaneControl::Number},
        {ExRotate, "Rotate:", PaneControl::Number},   {ExShock, "Shock:", PaneControl::Number},
        {ExColor, "Color:", PaneControl::Number},     {ExAlpha, "Fade:", PaneControl::Number},
        {ExSpeed, "Speed:", PaneControl::Number}};
}

std::vector<PaneRow> PicturePaneRows() {
    return {
        {PositionX, "Pos&X:", PaneControl::Number},   {PositionY, "Pos&Y:", PaneControl::Number},
        {Width, "&Width:", PaneControl::Number},      {Height, "&Height:", PaneControl::Number},
        {StartTime, "&Start:", PaneControl::Frame},   {EndTime, "&End:", PaneControl::Frame},
        {EffectName, "&Effect:", PaneControl::Choice}};
}

// A sound has only a start frame to edit.
std::vector<PaneRow> SoundPaneRows() { return {{StartTime, "&Start:", PaneControl::Frame}}; }

// The message callback shows the failure to the user and then calls Fill, so a control that the
// failed change left showing a new value returns to the card's value.
template <typename Handler> auto ObjectPane::Reporting(Handler handler) {
    return common::Guarded(
        [this](const QString& message) {
            m_asker.ShowError(message);
            Fill();
        },
        std::move(handler));
}

ObjectPane::ObjectPane(ObjectKind kind, std::vector<PaneRow> rows,
                       std::function<QStringList(ObjectField)> choices, UserAsker& asker,
                       QWidget* parent)
    : QWidget(parent), m_kind(kind), m_rows(std::move(rows)), m_choices(std::move(choices)),
      m_asker(asker) {
    // The form is owned by this widget, and each control is created as a child of it.
    auto* form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const PaneRow& row : m_rows) {
        QWidget* control = MakeControl(row);
        // Fill and Control find each row's control through this map, keyed by field.
        m_controls[row.field] = control;
        form->addRow(tr(row.label), control);
    }
}

// Returns null for a field that has no row in this pane.
QWidget* ObjectPane::Control(ObjectField field) const {
    const auto found = m_controls.find(field);
    return found == m_controls.end() ? nullptr : found->second;
}

// Each control stores on the user's change only: filling blocks nothing but
// is recognised by the loading flag.
QWidget* ObjectPane::MakeControl(const PaneRow& row) {
    const ObjectField field = row.field;
    // Number and Frame rows dereference this rule's range, so each field they show must have a
    // rule with a range.
    const ObjectFieldRule* rule = RuleOf(m_kind, field);
    switch (row.control) {
    case PaneControl::Line: {
        auto* edit = new QLineEdit(this);
        connect(edit, &QLineEdit::textEdited, this, Reporting([this, field](const QString& text) {
                    // Only the first edit opens a gesture, so a whole typed text becomes one step.
                    // m_typing keeps later keys from opening further gestures until
                    // editingFinished closes it.
                    if (!m_typing && m_editor) {
                        m_editor->BeginGesture();
                        m_typing = true;
                    }
                    // Each key is stored at once so that the preview follows the typing.
                    Store(field, text.toStdString());
                }));
        connect(edit, &QLineEdit::editingFinished, this, Reporting([this] {
                    // Leaving a field that was never typed in ends no gesture, because none was
                    // begun.
                    if (m_typing && m_editor)
                        m_editor->EndGesture();
                    m_typing = false;
                }));
        return edit;
    }
    case PaneControl::Number:
    case PaneControl::Frame: {
        auto* spin = new QSpinBox(this);
        // Frames are shown one higher than they are stored. With a stored range of 0 to 99, the
        // box offers 1 to 100, and the handler subtracts the shift again before storing.
        const int shift = row.control == PaneControl::Frame ? 1 : 0;
        spin->setRange(rule->range->minimum + shift, rule->range->maximum + shift);
        // A typed number is stored once it is finished, not at every digit.
        spin->setKeyboardTracking(false);
        // valueChanged also fires when Fill calls setValue; the m_filling check keeps that from
        // becoming a store.
        connect(spin, &QSpinBox::valueChanged, this, Reporting([this, field, shift](int value) {
                    if (!m_filling)
                        Store(field, std::int32_t(value - shift));
                }));
        return spin;
    }
    case PaneControl::Choice: {
        auto* list = new QComboBox(this);
        list->addItems(m_choices(field));
        list->setMaxVisibleItems(20);
        // activated fires only on the user's choice, so Fill's setCurrentIndex never stores.
        connect(list, &QComboBox::activated, this, Reporting([this, field, list] {
                    const QString text = list->currentText();
                    bool number = false;
                    const int value = text.toInt(&number);
                    // A field whose rule has a range stores a chosen number as an integer; for
                    // example, the item "12" is stored as 12. Items that are not numbers, or
                    // fields without a range, are stored as text.
                    if (RuleOf(m_kind, field)->range && number)
                        Store(field, std::int32_t(value));
                    else
                        Store(field, text.toStdString());
                }));
        return list;
    }
    case PaneControl::Colour: {
        auto* button = new QPushButton(this);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this,
                Reporting([this, field] { ChooseColour(field); }));
        return button;
    }
    }
    return nullptr;
}

void ObjectPane::ChooseColour(ObjectField field) {
    // Without an editor and a shown object there is no current colour to offer, so nothing opens.
    // Cancelling the chooser gives no colour and stores nothing.
    if (!m_editor || !m_index)
        return;
    TXMLObj object = m_editor->Document().Movie().Obj().Item(*m_index);
    const FieldValue stored = ReadObjectField(object, *RuleOf(m_kind, field));
    // The stored field must read as an integer here; it is turned into a QColor to start the
    // chooser.
    const QColor current = ColourOf(std::get<std::int32_t>(stored));
    if (const std::optional<QColor> chosen = m_asker.ChooseColour(current))
        Store(field, StoredColour(*chosen));
}

void ObjectPane::Store(ObjectField field, const FieldValue& value) {
    // This is the one gate every control passes through. It blocks stores made during filling and
    // stores made with no bound editor or no shown object.
    if (m_filling || !m_editor || !m_index)
        return;
    m_editor->SetObjectField(*m_index, field, value);
}

void ObjectPane::Show(std::optional<int> index) {
    // With an empty index, Fill returns at once, so the controls keep what they last showed.
    m_index = index;
    Fill();
}

// Controls are set only where the card's value differs, so that the field
// being typed in keeps its cursor.
void ObjectPane::Fill() {
    if (!m_editor || !m_index)
        return;
    m_filling = true;
    TXMLObj object = m_editor->Document().Movie().Obj().Item(*m_index);
    for (const PaneRow& row : m_rows) {
        const FieldValue value = ReadObjectField(object, *RuleOf(m_kind, row.field));
        QWidget* control = m_controls[row.field];
        // Numbers are also turned into text so that line edits and lists can be compared with
        // them; other values are read as strings.
        const auto* number = std::get_if<std::int32_t>(&value);
        const QString text = number ? QString::number(*number)
                                    : QString::fromStdString(std::get<std::string>(value));
        // A line edit whose text already matches is left untouched, so its cursor does not jump
        // while the user types.
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && edit->text() != text) {
            edit->setText(text);
        } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            // Spin and colour rows dereference `number`, so their fields must read as integers.
            // Frame rows add the same shift of 1 that MakeControl subtracts.
            const int shown = *number + (row.control == PaneControl::Frame ? 1 : 0);
            if (spin->value() != shown)
                spin->setValue(shown);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            // A value the list does not offer shows as its first item.
            list->setCurrentIndex(std::max(0, list->findText(text)));
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            // The button shows the colour as a swatch; the colour is only stored through
            // ChooseColour.
            ShowSwatch(*button, ColourOf(*number));
        }
    }
    // m_filling is cleared only after every row has been set, so no signal raised during the loop
    // stores.
    m_filling = false;
}

} // namespace joyvane
