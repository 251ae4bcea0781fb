/*
 * Keeps one page in front: an empty page at index 0, or a scroll area holding the object pane for
 * text, picture or sound. Bind gives the panes a card editor and reacts to its current-object and
 * card changes through ShowCurrentObject. That method picks the pane whose kind matches the
 * current object's type word and shows the object, or falls back to the empty page. When the
 * editor is destroyed, the panes are unbound and the empty page returns.
 */
#include "editor/app/PaneStack.h"

#include "editor/app/FontList.h"
#include "editor/app/ObjectPane.h"
#include "editor/editing/CardEditor.h"
#include "editor/generation/PictureEffect.h"
#include "editor/generation/TextEffect.h"

#include "common/widgets/HandlerGuard.h"

#include <QScrollArea>

namespace joyvane {

namespace {

// Offered for FontSize. The pane stores a chosen item as a number when the field's rule has a
// range.
const QStringList kFontSizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                             "20", "22", "24", "26", "28", "36", "48", "72"};
// Returned for every text-pane Choice field other than font name and size, which in the text rows
// means EffectName.
const QStringList kTextEffects{"-- None --", "Come In",    "Come Out", "Fade In",
                               "Fade Out",   "Heart Beat", "Kerning",  "Radiation",
                               "Rainbow",    "Roll In",    "Rotate"};

// Names follow the order of PictureEffects().
QStringList PictureEffectNames() {
    QStringList names;
    for (const PictureEffect& effect : PictureEffects())
        names << QString::fromStdString(effect.name);
    return names;
}

} // namespace

PaneStack::PaneStack(EditorSettings& settings, UserAsker& asker, QWidget* parent)
    : QStackedWidget(parent) {
    setObjectName(QStringLiteral("PaneStack"));
    // Page 0 is the empty page, shown when there is no object to show or when no pane matches the
    // object's kind.
    addWidget(new QWidget(this));
    // Each pane calls this while building its Choice controls, so the fonts are the ones the
    // settings give at construction. `settings` is captured by reference and must outlive that
    // construction.
    const auto choices = [&settings](ObjectField field) {
        if (field == ObjectField::FontName)
            return TextFonts(settings);
        if (field == ObjectField::FontSize)
            return kFontSizes;
        return kTextEffects;
    };
    const struct {
        ObjectKind kind;
        const char* name;
        std::vector<PaneRow> rows;
        std::function<QStringList(ObjectField)> choices;
    } panes[] = {
        {ObjectKind::Text, "TextForm", TextPaneRows(), choices},
        {ObjectKind::Pic, "PicForm", PicturePaneRows(),
         [](ObjectField) { return PictureEffectNames(); }},
        {ObjectKind::Sound, "SoundForm", SoundPaneRows(),
         [](ObjectField) { return QStringList(); }},
    };
    for (const auto& pane : panes) {
        auto* widget = new ObjectPane(pane.kind, pane.rows, pane.choices, asker, this);
        widget->setObjectName(QLatin1String(pane.name));
        m_panes.push_back(widget);
        // The window may be lower than a pane; the pane then scrolls.
        auto* scroller = new QScrollArea(this);
        // setWidget places the pane inside the scroll area's viewport. That is why
        // ShowCurrentObject climbs two parents to reach the scroll area, and why Current reads
        // scroller->widget().
        scroller->setWidget(widget);
        // A resizable widget takes the viewport's width. With the horizontal bar turned off, a
        // pane only ever scrolls vertically.
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Both backgrounds stay unfilled so that whatever lies behind the stack shows through the
        // pane.
        scroller->viewport()->setAutoFillBackground(false);
        widget->setAutoFillBackground(false);
        addWidget(scroller);
    }
}

void PaneStack::Bind(CardEditor& editor) {
    // Binding the same editor again is ignored, so its signals are not connected twice.
    if (m_editor == &editor)
        return;
    m_editor = &editor;
    for (ObjectPane* pane : m_panes)
        pane->Bind(&editor);
    // Clearing the editor here stops any pane from reaching a destroyed editor; the empty page
    // goes to the front.
    connect(&editor, &QObject::destroyed, this, [this] {
        m_editor = nullptr;
        for (ObjectPane* pane : m_panes)
            pane->Bind(nullptr);
        setCurrentIndex(0);
    });
    connect(&editor, &CardEditor::CurrentObjectChanged, this,
            common::Guarded(common::LogFailure, [this] { ShowCurrentObject(); }));
    connect(&editor, &CardEditor::CardChanged, this,
            common::Guarded(common::LogFailure, [this] { ShowCurrentObject(); }));
    // Shows the editor's current object at once, without waiting for its first signal.
    ShowCurrentObject();
}

ObjectPane* PaneStack::Current() const {
    // The empty page is a plain QWidget, so the cast fails and Current returns null.
    const auto* scroller = qobject_cast<QScrollArea*>(currentWidget());
    return scroller ? qobject_cast<ObjectPane*>(scroller->widget()) : nullptr;
}

void PaneStack::ShowCurrentObject() {
    const std::optional<int> index = m_editor ? m_editor->CurrentObject() : std::nullopt;
    // An index at or past the object count falls back to the empty page instead of reading an
    // object that does not exist.
    if (!index || *index >= m_editor->Document().Movie().Obj().Count()) {
        setCurrentIndex(0);
        return;
    }
    // A type word that names no kind gives an empty optional, which matches no pane and ends at
    // the empty page.
    const std::optional<ObjectKind> kind =
        KindOfWord(m_editor->Document().Movie().Obj().Item(*index).ObjTypeName());
    for (ObjectPane* pane : m_panes)
        if (kind == pane->Kind()) {
            pane->Show(index);
            setCurrentWidget(pane->parentWidget()->parentWidget());
            return;
        }
    setCurrentIndex(0);
}

} // namespace joyvane
