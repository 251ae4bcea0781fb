// The template guide as the user drives it: choosing, double-clicking,
// cancelling.
#include "editor/app/dialogs/GuideForm.h"

#include "support/GuiApplication.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace joyvane {
namespace {

class GuideFormTest : public testing::Test {
protected:
    // Each test opens the guide and waits until it is on screen, so mouse events reach the list at
    // real item positions.
    void SetUp() override {
        m_guide.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_guide));
    }

    QPushButton* Ok() { return m_guide.findChild<QPushButton*>(QStringLiteral("OkBtn")); }
    QListWidget* List() { return m_guide.findChild<QListWidget*>(QStringLiteral("ListView1")); }
    // Gives the centre of a row's item in viewport coordinates, the space in which the
    // viewport-targeted mouse events below are placed.
    QPoint ItemCentre(int row) { return List()->visualItemRect(List()->item(row)).center(); }
    // The events of a real double click: QTest's own sends the second press alone.
    void DoubleClick(QPoint place) {
        // The single click supplies the press and release that come before a real double click.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, place);
    }

    struct Application {
        Application() { testsupport::EnsureGuiApplication(); }
    } m_application;
    TGuideForm m_guide{nullptr};
};

// The list's 32-pixel icon size matches the guide-blank and guide-birthday skin images, and the
// dialog keeps a fixed size.
TEST_F(GuideFormTest, OffersBothTemplatesWithTheirIcons) {
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("Blank"));
    EXPECT_EQ(List()->item(1)->text(), QStringLiteral("Birthday"));
    for (int row = 0; row < 2; ++row)
        EXPECT_FALSE(List()->item(row)->icon().isNull()) << row;
    EXPECT_EQ(List()->iconSize(), QSize(32, 32));
    EXPECT_EQ(m_guide.size(), QSize(379, 277));
}

// OK is expected to be enabled only while an item is selected. Accepting stores the selected row
// as TemplateIndex.
TEST_F(GuideFormTest, OkFollowsTheSelectionAndStoresTheChosenIndex) {
    EXPECT_FALSE(Ok()->isEnabled());
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, ItemCentre(1));
    EXPECT_TRUE(Ok()->isEnabled());
    List()->clearSelection();
    EXPECT_FALSE(Ok()->isEnabled());
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_TRUE(m_guide.isVisible()) << "a disabled OK does nothing";
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, ItemCentre(1));
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(m_guide.result(), QDialog::Accepted);
    EXPECT_EQ(m_guide.TemplateIndex(), 1);
}

TEST_F(GuideFormTest, DoubleClickOnATemplateChoosesIt) {
    DoubleClick(ItemCentre(1));
    EXPECT_FALSE(m_guide.isVisible());
    EXPECT_EQ(m_guide.result(), QDialog::Accepted);
    EXPECT_EQ(m_guide.TemplateIndex(), 1);
}

TEST_F(GuideFormTest, DoubleClickBesideTheTemplatesChoosesNothing) {
    // A point near the viewport's bottom right corner, below both items, so the double click lands
    // on no item.
    DoubleClick(List()->viewport()->rect().bottomRight() - QPoint(4, 4));
    EXPECT_TRUE(m_guide.isVisible());
}

// Escape goes to the list, and the dialog is expected to reject even while an item is selected.
TEST_F(GuideFormTest, EscapeCancelsAlsoWithATemplateChosen) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, ItemCentre(1));
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_FALSE(m_guide.isVisible());
    EXPECT_EQ(m_guide.result(), QDialog::Rejected);
}

} // namespace
} // namespace joyvane
