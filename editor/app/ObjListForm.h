#pragma once

#include "editor/document/ObjectKind.h"

#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;

namespace joyvane {

class CardEditor;
class CardSession;
class UserAsker;

// The tree of the object list: it hands a drop of one of its own entries
// onto another to the list as a move, and moves nothing itself, since the
// card decides the order.
class ObjectTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit ObjectTree(QWidget* parent);

    bool IsEditingName() const { return state() == QAbstractItemView::EditingState; }

signals:
    void Dropped(QTreeWidgetItem* moved, int listPosition);

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The card's object list, "Movie Library": the names of the card's objects
// in the order the card's layers give them, the one the panes show, and
// the commands on objects: insert, delete, rename, move up and down, and a
// jump to an object's first frame. Every change is a command of the card's
// editor; the list shows the card again after each, and after an undo.
class TObjListForm : public QWidget {
    Q_OBJECT

public:
    // `previewFrame` is the frame the preview shows, where new objects start.
    TObjListForm(CardSession& session, UserAsker& asker, std::function<int()> previewFrame,
                 QWidget* parent);

    // Follows the card's editor: its changes and its current object.
    void Bind(CardEditor& editor);

    void InsertText();
    void InsertPicture();
    void InsertSound();
    void DeleteSelected();

    QTreeWidget& Tree() const { return *m_tree; }
    // The name the selection label shows: the current object's, or
    // "Background".
    QString SelectedLabel() const;

signals:
    // A double click on a text or picture: show its first frame.
    void JumpRequested(int frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void ShowCurrentObject();
    std::optional<int> IndexOf(const QTreeWidgetItem* item) const;
    void Select(QTreeWidgetItem* item);
    void Insert(const std::function<int(CardEditor&)>& insert);
    void Rename(QTreeWidgetItem* item);
    void Jump(QTreeWidgetItem* item);
    void Step(bool up);
    // `handler` with its failure shown to the user.
    template <typename Handler> auto Reporting(Handler handler);

    CardSession& m_session;
    UserAsker& m_asker;
    std::function<int()> m_previewFrame;
    CardEditor* m_editor = nullptr;
    QLabel* m_selected = nullptr;
    ObjectTree* m_tree = nullptr;
    QMenu* m_menu = nullptr;
    // Filling the tree makes item changes that are no user's edits.
    bool m_filling = false;
};

} // namespace joyvane
