/*
 * Shows the card's objects as a flat tree, in the order ListOrder gives, and turns the user's
 * actions on it into commands of the bound CardEditor. Each entry stores the object's index in the
 * card's list under kIndexRole, so the row and the object index can differ. After each change the
 * editor signals CardChanged or CurrentObjectChanged, and the list is rebuilt or reselected from
 * the card. m_filling guards those rebuilds, so the tree's own item signals are not sent back to
 * the editor as edits. Bind must be called before any command acts, since each command returns
 * early while no editor is bound.
 */
#include "editor/app/ObjListForm.h"

#include "editor/app/CardSession.h"
#include "editor/app/UserAsker.h"
#include "editor/app/dialogs/SkinImage.h"
#include "editor/editing/CardEditor.h"
#include "editor/editing/ListOrder.h"
#include "editor/editing/MediaImport.h"

#include "common/widgets/HandlerGuard.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace joyvane {

namespace {

// Item data role that holds the object's index in the card's object list, read back by IndexOf.
constexpr int kIndexRole = Qt::UserRole;
// The tree's colour, 11134152 as the original stores it (0x00BBGGRR).
constexpr QColor kTreeColour(0xC8, 0xE4, 0xA9);
constexpr int kIndent = 19;
const QString kPictureFilter =
    QStringLiteral("Pictures (*.jpg *.jpeg *.bmp *.png *.gif *.webp);;All files (*)");
const QString kSoundFilter =
    QStringLiteral("Sounds (*.wav *.mp3 *.flac *.ogg *.oga);;All files (*)");

// Each entry shows its kind with the picture of the button that inserts it.
QIcon KindIcon(std::optional<ObjectKind> kind) {
    static const QIcon text(SkinImage(QStringLiteral("BtnText-idle")));
    static const QIcon picture(SkinImage(QStringLiteral("BtnPicture-idle")));
    static const QIcon sound(SkinImage(QStringLiteral("BtnSound-idle")));
    switch (kind.value_or(ObjectKind::Text)) {
    case ObjectKind::Text:
        return text;
    case ObjectKind::Pic:
        return picture;
    case ObjectKind::Sound:
        return sound;
    }
    // Reached only for a value outside the three enumerators, which gives an empty icon.
    return {};
}

} // namespace

ObjectTree::ObjectTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("ObjTree"));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(kIndent);
    setIconSize(QSize(16, 16));
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kTreeColour);
    setPalette(colours);
}

// Only a drop on another entry of this tree is taken.
void ObjectTree::dragMoveEvent(QDragMoveEvent* event) {
    // The target must be an entry other than the one being dragged, so a drop onto itself is
    // refused while hovering.
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    if (event->source() == this && target && target != currentItem())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ObjectTree::dropEvent(QDropEvent* event) {
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    QTreeWidgetItem* moved = currentItem();
    // The drop action is set to IgnoreAction and the event is still accepted, so QTreeWidget moves
    // nothing itself; the card reorders through Dropped and the list is refilled from it.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (event->source() == this && target && moved && target != moved)
        emit Dropped(moved, indexOfTopLevelItem(target));
}

template <typename Handler> auto TObjListForm::Reporting(Handler handler) {
    // Failures thrown by the handler are shown through the asker's error message rather than
    // escaping into Qt's event loop.
    return common::Guarded([this](const QString& message) { m_asker.ShowError(message); },
                           std::move(handler));
}

TObjListForm::TObjListForm(CardSession& session, UserAsker& asker,
                           std::function<int()> previewFrame, QWidget* parent)
    : QWidget(parent), m_session(session), m_asker(asker), m_previewFrame(std::move(previewFrame)) {
    setObjectName(QStringLiteral("ObjListForm"));
    setWindowTitle(tr("Movie Library"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* selectedRow = new QHBoxLayout;
    selectedRow->setContentsMargins(4, 0, 4, 0);
    auto* caption = new QLabel(tr("Selected:"), this);
    caption->setObjectName(QStringLiteral("ChildLabelFlashObj1"));
    m_selected = new QLabel(this);
    m_selected->setObjectName(QStringLiteral("ChildLabelFlashObj"));
    QFont bold = m_selected->font();
    bold.setBold(true);
    m_selected->setFont(bold);
    m_selected->setStyleSheet(QStringLiteral("color: #D00000"));
    selectedRow->addWidget(caption);
    selectedRow->addWidget(m_selected, 1);
    layout->addLayout(selectedRow);
    m_tree = new ObjectTree(this);
    m_tree->installEventFilter(this);
    layout->addWidget(m_tree, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* name;
        QString text;
        std::function<void()> action;
    } items[] = {
        {"TextMenuItem", tr("Insert &Text"), [this] { InsertText(); }},
        {"PictureMenuItem", tr("Insert &Picture"), [this] { InsertPicture(); }},
        {"SoundMenuItem", tr("Insert &Sound"), [this] { InsertSound(); }},
        {"Delete1", tr("&Delete"), [this] { DeleteSelected(); }},
    };
    for (const auto& item : items) {
        // The separator goes before the Delete item, so it sets the Delete command apart from the
        // three Insert commands.
        if (QLatin1String(item.name) == QLatin1String("Delete1"))
            m_menu->addSeparator();
        QAction* action = m_menu->addAction(item.text);
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, Reporting(item.action));
    }
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            common::Guarded(common::LogFailure, [this](const QPoint& position) {
                // A right click selects the entry under it before the menu opens.
                if (QTreeWidgetItem* item = m_tree->itemAt(position))
                    m_tree->setCurrentItem(item);
                m_menu->popup(m_tree->viewport()->mapToGlobal(position));
            }));
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            Reporting([this] { Select(m_tree->currentItem()); }));
    connect(m_tree, &QTreeWidget::itemChanged, this,
            Reporting([this](QTreeWidgetItem* item) { Rename(item); }));
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            Reporting([this](QTreeWidgetItem* item) { Jump(item); }));
    connect(m_tree, &ObjectTree::Dropped, this,
            Reporting([this](QTreeWidgetItem* moved, int listPosition) {
                // The moved entry's stored object index goes to the editor together with the
                // target's row.
                if (const std::optional<int> index = IndexOf(moved))
                    m_editor->DropObject(*index, listPosition);
            }));
}

void TObjListForm::Bind(CardEditor& editor) {
    // Binding the same editor again does nothing, which avoids duplicate connections and a
    // needless refill.
    if (m_editor == &editor)
        return;
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    m_editor = &editor;
    // A closed card takes its editor with it, and the list empties.
    connect(&editor, &QObject::destroyed, this, [this] {
        m_editor = nullptr;
        // Clearing the tree emits currentItemChanged; m_filling stops Select from acting on it.
        m_filling = true;
        m_tree->clear();
        m_filling = false;
        m_selected->clear();
    });
    connect(&editor, &CardEditor::CardChanged, this,
            common::Guarded(common::LogFailure, [this] { Fill(); }));
    connect(&editor, &CardEditor::CurrentObjectChanged, this,
            common::Guarded(common::LogFailure, [this] { ShowCurrentObject(); }));
    Fill();
}

// The entries in the card's list order, each knowing its object; the
// current object's entry is selected.
void TObjListForm::Fill() {
    // Every clear, insert and setText below emits currentItemChanged or itemChanged; with
    // m_filling set, Select and Rename return at once.
    m_filling = true;
    m_tree->clear();
    IXMLObjList& objects = m_session.Document().Movie().Obj();
    for (const int index : ListOrder(objects)) {
        auto* item = new QTreeWidgetItem(m_tree);
        TXMLObj object = objects.Item(index);
        item->setText(0, QString::fromStdString(object.ObjName()));
        item->setIcon(0, KindIcon(KindOfWord(object.ObjTypeName())));
        // The stored index is the object's position in the card's list, while the row follows
        // ListOrder; for example, row 0 can hold object 2.
        item->setData(0, kIndexRole, index);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable |
                       Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    }
    m_filling = false;
    // The rebuilt tree has no selection until the editor's current object is looked up again.
    ShowCurrentObject();
}

void TObjListForm::ShowCurrentObject() {
    const std::optional<int> current = m_editor ? m_editor->CurrentObject() : std::nullopt;
    // Selecting here is only a display of the editor's state, so m_filling keeps Select from
    // sending it back as a new choice.
    m_filling = true;
    QTreeWidgetItem* shown = nullptr;
    // The comparison is between two optionals: when current is nullopt, no item matches, because
    // IndexOf gives a value for every non-null item, and the selection is cleared.
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row)
        if (IndexOf(m_tree->topLevelItem(row)) == current)
            shown = m_tree->topLevelItem(row);
    m_tree->setCurrentItem(shown);
    if (!shown)
        m_tree->clearSelection();
    m_filling = false;
    m_selected->setText(SelectedLabel());
}

QString TObjListForm::SelectedLabel() const {
    const std::optional<int> current = m_editor ? m_editor->CurrentObject() : std::nullopt;
    // With no current object, no bound editor or no open card, the label reads Background.
    if (!current || !m_session.HasCard())
        return tr("Background");
    return QString::fromStdString(m_session.Document().Movie().Obj().Item(*current).ObjName());
}

std::optional<int> TObjListForm::IndexOf(const QTreeWidgetItem* item) const {
    if (!item)
        return std::nullopt;
    return item->data(0, kIndexRole).toInt();
}

void TObjListForm::Select(QTreeWidgetItem* item) {
    if (m_filling || !m_editor || !item)
        return;
    // The object index stored in the item is passed to the editor, not the tree row.
    m_editor->SetCurrentObject(IndexOf(item));
}

// A new object starts at the frame the preview shows and becomes the
// current one.
void TObjListForm::Insert(const std::function<int(CardEditor&)>& insert) {
    if (!m_editor)
        return;
    // The editor's frame is set to the preview's frame first, because the inserted object starts
    // at the current frame; the index that insert returns is not used.
    m_editor->SetCurrentFrame(m_previewFrame());
    insert(*m_editor);
    m_tree->setFocus();
}

void TObjListForm::InsertText() {
    Insert([](CardEditor& editor) { return editor.InsertObject(ObjectKind::Text); });
}

// A picture larger than a card takes is scaled down when the user agrees.
void TObjListForm::InsertPicture() {
    // An empty file name means the user cancelled, and nothing is inserted.
    const QString file = m_asker.OpenFileName(tr("Insert Picture"), kPictureFilter);
    if (file.isEmpty())
        return;
    try {
        Insert([&](CardEditor& editor) { return editor.InsertPicture(file.toStdString()); });
    } catch (const PictureTooLarge& refusal) {
        // The refusal's own text comes first and the question follows it; No leaves the card
        // unchanged.
        if (!m_asker.AskYesNo(QString::fromStdString(refusal.what()) +
                              tr("\n\nScale it down to fit 800 x 600?")))
            return;
        // The retry sets the current frame again from the preview, then inserts with ScaleDown.
        Insert([&](CardEditor& editor) {
            return editor.InsertPicture(file.toStdString(), PictureFit::ScaleDown);
        });
    }
}

void TObjListForm::InsertSound() {
    const QString file = m_asker.OpenFileName(tr("Insert Sound"), kSoundFilter);
    if (!file.isEmpty())
        Insert([&](CardEditor& editor) { return editor.InsertSound(file.toStdString()); });
}

// The entry above the deleted one is selected next, or the first.
void TObjListForm::DeleteSelected() {
    const std::optional<int> index = IndexOf(m_tree->currentItem());
    if (!m_editor || !index)
        return;
    // The row is read before the deletion, while the current entry still exists.
    const int row = m_tree->indexOfTopLevelItem(m_tree->currentItem());
    m_editor->DeleteObject(*index);
    // The entry one row above is chosen, or row 0 when row 0 was deleted: deleting row 3 selects
    // row 2. If the tree is empty, topLevelItem gives null and nothing is selected.
    if (QTreeWidgetItem* next = m_tree->topLevelItem(std::max(row - 1, 0)))
        m_editor->SetCurrentObject(IndexOf(next));
    m_tree->setFocus();
}

// A name the card refuses puts the entry's old name back.
void TObjListForm::Rename(QTreeWidgetItem* item) {
    if (m_filling || !m_editor || !item)
        return;
    const std::optional<int> index = IndexOf(item);
    const std::string name = item->text(0).toStdString();
    // itemChanged also fires for changes other than the text, so an unchanged name sends no rename
    // command.
    if (!index || m_session.Document().Movie().Obj().Item(*index).ObjName() == name)
        return;
    try {
        m_editor->RenameObject(*index, name);
    } catch (...) {
        // Refilling puts the card's names back in the tree; the exception is rethrown so that
        // Reporting shows the card's refusal.
        Fill();
        throw;
    }
}

void TObjListForm::Jump(QTreeWidgetItem* item) {
    const std::optional<int> index = IndexOf(item);
    if (!index)
        return;
    TXMLObj object = m_session.Document().Movie().Obj().Item(*index);
    // Sound objects give no jump.
    if (KindOfWord(object.ObjTypeName()) != ObjectKind::Sound)
        emit JumpRequested(object.StartTime());
}

void TObjListForm::Step(bool up) {
    // The editor receives the entry's object index, and up selects ListStep::Up.
    if (const std::optional<int> index = IndexOf(m_tree->currentItem()); index && m_editor)
        m_editor->StepObject(*index, up ? ListStep::Up : ListStep::Down);
}

// Delete (while no name is being edited) and Ctrl+Up and Ctrl+Down in the
// tree.
bool TObjListForm::eventFilter(QObject* watched, QEvent* event) {
    // While a name is being edited, the keys go to the editor field, so Delete edits the text
    // instead of deleting the object.
    if (watched != m_tree || event->type() != QEvent::KeyPress || m_tree->IsEditingName())
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    std::function<void()> action;
    // Delete acts whatever the modifiers are, while Up and Down act only with Ctrl held.
    if (key->key() == Qt::Key_Delete)
        action = [this] { DeleteSelected(); };
    else if (control && key->key() == Qt::Key_Up)
        action = [this] { Step(true); };
    else if (control && key->key() == Qt::Key_Down)
        action = [this] { Step(false); };
    if (!action)
        return QWidget::eventFilter(watched, event);
    Reporting(action)();
    // Only a handled key is consumed; any other key goes on to the tree.
    return true;
}

} // namespace joyvane
