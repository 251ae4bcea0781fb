// The object list shows the card's objects in the order their layers give,
// newest first among equals, and its commands change the card through the
// card's editor: insert, delete, rename in place, Ctrl+Up and Ctrl+Down, a
// drop, a double click; each is one step that undo takes back.
#include "EditorFixture.h"

#include "editor/app/CardSession.h"
#include "editor/app/MainForm.h"
#include "editor/app/ObjListForm.h"
#include "editor/editing/CardEditor.h"
#include "viewer/widget/MovieWidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace editortest {
namespace {

class ObjectListTest : public EditorTest {
protected:
    void SetUp() override {
        Start(QString());
        for (int text = 0; text < 3; ++text)
            List().InsertText();
    }
    joyvane::TObjListForm& List() { return Form().ObjectList(); }
    QTreeWidget& Tree() { return List().Tree(); }
    joyvane::CardEditor& Editor() { return Form().Session().Editor(); }
    QStringList Names() {
        QStringList names;
        for (int row = 0; row < Tree().topLevelItemCount(); ++row)
            names << Tree().topLevelItem(row)->text(0);
        return names;
    }
    QString Current() { return Tree().currentItem() ? Tree().currentItem()->text(0) : QString(); }
    joyvane::TXMLObj Object(const std::string& name) {
        joyvane::IXMLObjList& objects = Form().Session().Document().Movie().Obj();
        for (int index = 0; index < objects.Count(); ++index)
            if (objects.Item(index).ObjName() == name)
                return objects.Item(index);
        throw std::runtime_error("no object " + name);
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Tree(), Qt::Key(key), modifiers);
    }
};

TEST_F(ObjectListTest, InsertedObjectsAreListedNewestFirstAndTheNewOneIsSelected) {
    EXPECT_EQ(Names(), (QStringList{"Text_3", "Text_2", "Text_1"}));
    EXPECT_EQ(Current(), QStringLiteral("Text_3"));
    EXPECT_EQ(List().findChild<QLabel*>(QStringLiteral("ChildLabelFlashObj"))->text(),
              QStringLiteral("Text_3"));
    EXPECT_TRUE(Form().Session().IsModified());
}

// Deleting the middle entry selects the one above it; undo brings it back.
TEST_F(ObjectListTest, DeleteSelectsTheEntryAboveAndUndoRestores) {
    Tree().setCurrentItem(Tree().topLevelItem(1));
    ASSERT_EQ(Current(), QStringLiteral("Text_2"));
    Press(Qt::Key_Delete);
    EXPECT_EQ(Names(), (QStringList{"Text_3", "Text_1"}));
    EXPECT_EQ(Current(), QStringLiteral("Text_3"));
    Editor().History().undo();
    EXPECT_EQ(Names(), (QStringList{"Text_3", "Text_2", "Text_1"}));
}

// Ctrl+Up and Ctrl+Down write the entry's new place into its Layer, also at
// an end of the list where nothing moves.
TEST_F(ObjectListTest, KeysMoveTheEntryAndWriteItsLayer) {
    const struct {
        int row;
        int key;
        const char* name;
        int layer;
    } steps[] = {{0, Qt::Key_Up, "Text_3", 0},
                 {2, Qt::Key_Down, "Text_1", 2},
                 {1, Qt::Key_Down, "Text_2", 2}};
    for (const auto& step : steps) {
        Tree().setCurrentItem(Tree().topLevelItem(step.row));
        ASSERT_EQ(Current().toStdString(), step.name);
        Press(step.key, Qt::ControlModifier);
        EXPECT_EQ(Object(step.name).Layer(), step.layer) << step.name;
    }
}

TEST_F(ObjectListTest, RenameInPlaceChangesTheNameAndARefusalPutsTheOldBack) {
    QTreeWidgetItem* item = Tree().topLevelItem(0);
    item->setText(0, QStringLiteral("Greeting"));
    EXPECT_NO_THROW(Object("Greeting"));
    EXPECT_TRUE(Names().contains(QStringLiteral("Greeting")));
    Editor().History().undo();
    EXPECT_EQ(Names(), (QStringList{"Text_3", "Text_2", "Text_1"}));

    Tree().topLevelItem(0)->setText(0, QStringLiteral("Text_1"));
    ASSERT_EQ(m_asker.errors.size(), 1);
    EXPECT_TRUE(m_asker.errors.front().contains(QStringLiteral("already named")));
    m_asker.errors.clear();
    EXPECT_EQ(Names(), (QStringList{"Text_3", "Text_2", "Text_1"}));
}

// A drop puts the entry before the one it lands on; a drop onto itself is
// refused with a message.
TEST_F(ObjectListTest, DropPutsTheEntryBeforeItsTarget) {
    auto& tree = static_cast<joyvane::ObjectTree&>(Tree());
    emit tree.Dropped(Tree().topLevelItem(2), 0);
    EXPECT_EQ(Names(), (QStringList{"Text_1", "Text_3", "Text_2"}));
    EXPECT_EQ(Object("Text_1").Layer(), 0);

    emit tree.Dropped(Tree().topLevelItem(0), 0);
    EXPECT_EQ(m_asker.errors.size(), 1);
    m_asker.errors.clear();
    EXPECT_EQ(Names(), (QStringList{"Text_1", "Text_3", "Text_2"}));
}

// A double click on a text shows its first frame.
TEST_F(ObjectListTest, DoubleClickShowsTheObjectsFirstFrame) {
    const int start = Object("Text_1").StartTime();
    Form().Movie().GotoFrame(start + 7);
    QSignalSpy jumps(&List(), &joyvane::TObjListForm::JumpRequested);
    emit Tree().itemDoubleClicked(Tree().topLevelItem(2), 0);
    ASSERT_EQ(jumps.count(), 1);
    EXPECT_EQ(jumps.front().front().toInt(), start);
    EXPECT_EQ(Form().Movie().CurrentFrame(), start);
}

// A click on the stage that picks an object selects its entry too.
TEST_F(ObjectListTest, TheCurrentObjectOfTheCardIsTheSelectedEntry) {
    Editor().SetCurrentObject(0);
    EXPECT_EQ(Current(), QStringLiteral("Text_1"));
    Editor().SetCurrentObject(std::nullopt);
    EXPECT_EQ(Current(), QString());
    EXPECT_EQ(List().SelectedLabel(), QStringLiteral("Background"));
}

} // namespace
} // namespace editortest
