// The About box's texts and links, the splash, and the skin images the
// windows are drawn with.
#include "common/widgets/LinkLabel.h"
#include "editor/app/dialogs/AboutForm.h"
#include "editor/app/dialogs/SkinImage.h"
#include "editor/app/dialogs/SplashForm.h"

#include "support/GuiApplication.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace joyvane {
namespace {

// The Application member is declared before m_about, and members are built in declaration order.
// So the QApplication exists before the form is constructed.
class AboutFormTest : public testing::Test {
protected:
    // Looks a label up by object name. If the label is missing it returns a marker naming it, so a
    // failing comparison shows which label was absent instead of dereferencing null.
    QString Text(const char* label) {
        const auto* found = m_about.findChild<QLabel*>(QLatin1String(label));
        return found ? found->text() : QStringLiteral("(no label %1)").arg(QLatin1String(label));
    }

    struct Application {
        Application() { testsupport::EnsureGuiApplication(); }
    } m_application;
    TAboutForm m_about{nullptr};
};

TEST_F(AboutFormTest, ShowsNameVersionAndMemoryFigures) {
    EXPECT_EQ(m_about.windowTitle(), QStringLiteral("About Joyvane"));
    EXPECT_TRUE(m_about.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Text("ProductName"), QStringLiteral("Joyvane"));
    // The patterns check the form of each figure, not its value. The build number may have any
    // length, memory uses comma thousands groups with no leading zero, and free resources are one
    // to three digits.
    const struct {
        const char* label;
        const char* pattern;
    } figures[] = {
        {"LabelVersion", R"(^Version 3\.5 \(Build \d+\)$)"},
        {"PhysMem", R"(^[1-9]\d{0,2}(,\d{3})* KB$)"},
        {"FreeRes", R"(^\d{1,3} %$)"},
    };
    for (const auto& figure : figures)
        EXPECT_TRUE(
            QRegularExpression(QLatin1String(figure.pattern)).match(Text(figure.label)).hasMatch())
            << figure.label << ": " << Text(figure.label).toStdString();
}

// Sends synthetic enter and leave events straight to each link and expects the underline to follow
// the hover. The first link is expected to be https and the second mailto.
TEST_F(AboutFormTest, LinksAreUnderlinedOnlyUnderTheMouse) {
    const QList<common::LinkLabel*> links = m_about.findChildren<common::LinkLabel*>();
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0]->Url().scheme(), QStringLiteral("https"));
    EXPECT_EQ(links[1]->Url().scheme(), QStringLiteral("mailto"));
    for (common::LinkLabel* link : links) {
        EXPECT_FALSE(link->font().underline());
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(link, &enter);
        EXPECT_TRUE(link->font().underline()) << link->text().toStdString();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_FALSE(link->font().underline()) << link->text().toStdString();
    }
}

TEST(SkinImage, AMissingImageIsNull) {
    testsupport::EnsureGuiApplication();
    EXPECT_TRUE(SkinImage(QStringLiteral("no-such-image")).isNull());
}

// The splash is expected at the 400 by 138 size of the cover skin image, frameless, with its
// imgBody label holding a loaded pixmap.
TEST(SplashForm, IsTheCoverAloneWithoutAFrame) {
    testsupport::EnsureGuiApplication();
    const TSplashForm splash;
    EXPECT_EQ(splash.size(), QSize(400, 138));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    const auto* body = splash.findChild<QLabel*>(QStringLiteral("imgBody"));
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->pixmap().isNull());
}

} // namespace
} // namespace joyvane
