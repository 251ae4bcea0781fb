// The panes show the current object's fields and store each change as one
// step through the card's editor: filling stores nothing, typed numbers are
// held to their fields, choosing an effect sets the length it gives, and
// undo takes each change back.
#include "EditorFixture.h"

#include "editor/app/CardSession.h"
#include "editor/app/MainForm.h"
#include "editor/app/ObjectPane.h"
#include "editor/app/PaneStack.h"
#include "editor/editing/CardEditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace editortest {
namespace {

using joyvane::ObjectField;

class ObjectPanesTest : public EditorTest {
protected:
    void SetUp() override {
        // Each test starts on party.jvd built from the normal.jvd template with a 390 × 320 stage.
        Start(Text(MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {390, 320})));
    }
    joyvane::CardEditor& Editor() { return Form().Session().Editor(); }
    // A linear search by name that throws when the name is absent, so a missing object fails the
    // test instead of giving a bad index.
    int IndexOf(const std::string& name) {
        joyvane::IXMLObjList& objects = Form().Session().Document().Movie().Obj();
        for (int index = 0; index < objects.Count(); ++index)
            if (objects.Item(index).ObjName() == name)
                return index;
        throw std::runtime_error("no object " + name);
    }
    joyvane::TXMLObj Object(const std::string& name) {
        return Form().Session().Document().Movie().Obj().Item(IndexOf(name));
    }
    // Selects the object through the card's editor and returns the pane the stack then shows;
    // throws when no pane is shown.
    joyvane::ObjectPane& Show(const std::string& name) {
        Editor().SetCurrentObject(IndexOf(name));
        joyvane::ObjectPane* pane = Form().Panes().Current();
        if (!pane)
            throw std::runtime_error("no pane for " + name);
        return *pane;
    }
    // qobject_cast gives null when the pane's control for the field is not of the asked widget
    // type, and that is turned into an exception.
    template <typename Control> Control& Field(joyvane::ObjectPane& pane, ObjectField field) {
        auto* control = qobject_cast<Control*>(pane.Control(field));
        if (!control)
            throw std::runtime_error("no such control");
        return *control;
    }
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted by hand as a click would send it.
    void Choose(joyvane::ObjectPane& pane, ObjectField field, const QString& item) {
        auto& list = Field<QComboBox>(pane, field);
        list.setCurrentIndex(list.findText(item));
        emit list.activated(list.currentIndex());
    }
};

TEST_F(ObjectPanesTest, ShowingAnObjectStoresNothing) {
    joyvane::ObjectPane& text = Show("Text_1");
    EXPECT_EQ(Field<QLineEdit>(text, ObjectField::Content).text(),
              QStringLiteral("Happy Birthday!"));
    // The spin box counts frames from 1 while the card stores them from 0, so the shown start is
    // the stored one plus one.
    EXPECT_EQ(Field<QSpinBox>(text, ObjectField::StartTime).value(),
              Object("Text_1").StartTime() + 1)
        << "frames show from 1";
    Show("Pic_1");
    Show("Sound_1");
    // Filling three different panes adds no history step.
    EXPECT_EQ(Editor().History().count(), 0);
    EXPECT_FALSE(Form().Session().IsModified());
}

// Typing is one step from the first key to leaving the field.
TEST_F(ObjectPanesTest, TypingATextIsOneStep) {
    joyvane::ObjectPane& text = Show("Text_1");
    auto& content = Field<QLineEdit>(text, ObjectField::Content);
    content.setFocus();
    // Selecting all first makes the typed keys replace the whole text.
    content.selectAll();
    QTest::keyClicks(&content, QStringLiteral("Hi Ann"));
    QTest::keyClick(&content, Qt::Key_Return);
    EXPECT_EQ(Object("Text_1").ObjType().ObjText().Content(), "Hi Ann");
    EXPECT_EQ(Editor().History().count(), 1);
    Editor().History().undo();
    EXPECT_EQ(Object("Text_1").ObjType().ObjText().Content(), "Happy Birthday!");
    EXPECT_EQ(content.text(), QStringLiteral("Happy Birthday!")) << "the pane follows the undo";
}

// What a pane's change stores, after the rules of the card's editor.
TEST_F(ObjectPanesTest, ChangesStoreUnderTheCardsRules) {
    joyvane::ObjectPane& text = Show("Text_1");
    // Shown 5 is stored as frame 4.
    Field<QSpinBox>(text, ObjectField::StartTime).setValue(5);
    Choose(text, ObjectField::EffectName, QStringLiteral("Rotate"));
    joyvane::TXMLObjText stored = Object("Text_1").ObjType().ObjText();
    EXPECT_EQ(stored.ExSpeed(), 49);
    // Rotate sets the speed to 49, and the stored end follows from the start: 4 + 49 = 53, shown
    // as 54.
    EXPECT_EQ(Object("Text_1").EndTime(), 53);
    EXPECT_EQ(Field<QSpinBox>(text, ObjectField::EndTime).value(), 54);
    Choose(text, ObjectField::EffectName, QStringLiteral("-- None --"));
    // Choosing no effect sets speed 9, so the end is shown as 5 + 9 = 14, stored 13.
    EXPECT_EQ(Object("Text_1").ObjType().ObjText().ExSpeed(), 9);
    EXPECT_EQ(Field<QSpinBox>(text, ObjectField::EndTime).value(), 5 + 9);

    const struct {
        ObjectField field;
        int typed;
        int shown;
    } typed[] = {{ObjectField::ExSpeed, 250, 200}, {ObjectField::ExScale, -20, -10}};
    for (const auto& entry : typed) {
        auto& spin = Field<QSpinBox>(text, entry.field);
        spin.setValue(entry.typed);
        EXPECT_EQ(spin.value(), entry.shown);
    }
    EXPECT_EQ(Object("Text_1").ObjType().ObjText().ExSpeed(), 200);
    EXPECT_EQ(Object("Text_1").ObjType().ObjText().ExScale(), -10);

    m_asker.colours.push_back(QColor(0x11, 0x22, 0x33));
    Field<QPushButton>(text, ObjectField::FontColor).click();
    // The colour 0x11, 0x22, 0x33 is stored with red in the low byte: 0x332211.
    EXPECT_EQ(Object("Text_1").ObjType().ObjText().FontColorValue(), 0x332211);

    joyvane::ObjectPane& picture = Show("Pic_1");
    const int start = Field<QSpinBox>(picture, ObjectField::StartTime).value();
    Choose(picture, ObjectField::EffectName, QStringLiteral("Move Up"));
    // Move Up sets a length of 24 frames after the picture's start.
    EXPECT_EQ(Field<QSpinBox>(picture, ObjectField::EndTime).value(), start + 24);

    // Every recorded step is undone in turn; with all of them gone the card must match the saved
    // one.
    const int steps = Editor().History().count();
    for (int step = 0; step < steps; ++step)
        Editor().History().undo();
    EXPECT_FALSE(Form().Session().IsModified()) << "every change undone is the saved card";
}

} // namespace
} // namespace editortest
