// The Player's window on self-running cards packed by joyvane-cli from the
// template cards, driven through its menu items, tool buttons and slider.
#include "PackedCards.h"
#include "support/GuiApplication.h"

#include "common/widgets/LinkLabel.h"
#include "player/MainForm.h"
#include "support/ScratchFolder.h"
#include "viewer/widget/MovieWidget.h"

#include <QAction>
#include <QApplication>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace playertest {
namespace {

using cardplayer::TMainForm;

class MainFormTest : public testing::Test {
protected:
    void SetUp() override {
        m_form.OpenAppendedMovie(PackedTemplate("normal.jvd").card);
        m_form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
    }

    template <typename Child> Child* Find(const char* name) {
        Child* child = m_form.findChild<Child*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
    void Click(const char* button) { QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton); }

    struct Application {
        Application() { testsupport::EnsureGuiApplication(); }
    } m_application;
    TMainForm m_form;
    widget::MovieWidget& m_movie = m_form.Movie();
};

TEST_F(MainFormTest, CardOpensAtItsStageSizeAndPlays) {
    EXPECT_EQ(m_form.centralWidget()->size(), QSize(390, 365)) << "320 + 29 + 16";
    EXPECT_EQ(m_form.EmptyMessage(), QString());
    EXPECT_TRUE(m_movie.Playing());
    EXPECT_EQ(ReadBytes(m_movie.Movie()), ReadBytes(PackedTemplate("normal.jvd").movie));
    EXPECT_EQ(Find<QSlider>("SliderPlay")->maximum(), m_movie.TotalFrames() - 1);
}

// Each step goes through a menu item or a tool button, as the user would.
TEST_F(MainFormTest, StopStepAndPlay) {
    struct Step {
        const char* action;
        const char* button;
        int frame; // expected afterwards; -1 while playing
        bool playing;
    };
    const Step steps[] = {
        {"Stop1", nullptr, -1, false},      {nullptr, "ToolButton5", 1, false},
        {"Forward1", nullptr, 2, false},    {nullptr, "ToolButton4", 1, false},
        {"Backward1", nullptr, 0, false},   {"Backward1", nullptr, 0, false},
        {nullptr, "ToolButton2", -1, true}, {nullptr, "ToolButton3", -1, false},
        {"Play1", nullptr, -1, true},
    };
    for (const Step& step : steps) {
        const std::string name = step.action ? step.action : step.button;
        if (step.action)
            Trigger(step.action);
        else
            Click(step.button);
        EXPECT_EQ(m_movie.Playing(), step.playing) << name;
        if (step.frame >= 0) {
            EXPECT_EQ(m_movie.FrameNum(), step.frame) << name;
        }
    }
}

TEST_F(MainFormTest, LoopTwiceRestoresAndTheButtonFollows) {
    auto* button = Find<QToolButton>("ControlLoop");
    const bool starting = m_movie.Loop();
    EXPECT_EQ(button->isChecked(), starting);
    Click("ControlLoop");
    EXPECT_EQ(m_movie.Loop(), !starting);
    EXPECT_EQ(button->isChecked(), !starting);
    Trigger("Loop1");
    EXPECT_EQ(m_movie.Loop(), starting);
    EXPECT_EQ(button->isChecked(), starting);
}

// Held, the slider stops the movie; let go, the movie jumps once and plays on
// only if it played before.
TEST_F(MainFormTest, SliderDragJumpsOnReleaseAndKeepsPlayingState) {
    auto* slider = Find<QSlider>("SliderPlay");
    ASSERT_GT(m_movie.TotalFrames(), 12);
    for (const bool playing : {false, true}) {
        m_movie.SetPlaying(playing);
        QTest::mousePress(slider, Qt::LeftButton);
        EXPECT_FALSE(m_movie.Playing());
        slider->setValue(10);
        QTest::qWait(250); // the position timer must not move a held slider
        EXPECT_EQ(slider->value(), 10);
        QTest::mouseRelease(slider, Qt::LeftButton);
        EXPECT_EQ(m_movie.Playing(), playing);
        if (!playing) {
            EXPECT_EQ(m_movie.FrameNum(), 10);
            QTest::qWait(250);
            EXPECT_EQ(m_movie.FrameNum(), 10);
        }
    }
}

TEST_F(MainFormTest, SliderFollowsTheFrameWithItsHintCountedFromOne) {
    Trigger("Stop1");
    Trigger("Forward1");
    Trigger("Forward1");
    auto* slider = Find<QSlider>("SliderPlay");
    QTest::qWait(250);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(slider->toolTip(), QStringLiteral("3"));
}

// Over the movie and the tool bar a right-button press is dropped before any
// widget sees it; over the slider it reaches the slider.
TEST_F(MainFormTest, RightButtonReachesOnlyTheSlider) {
    struct Target {
        QWidget* widget;
        bool reaches;
    };
    const Target targets[] = {
        {&m_movie, false}, {Find<QWidget>("ToolBar1"), false}, {Find<QWidget>("SliderPlay"), true}};
    for (const Target& target : targets) {
        struct Witness : QObject {
            bool seen = false;
            bool eventFilter(QObject*, QEvent* event) override {
                seen = seen || event->type() == QEvent::MouseButtonPress;
                return false;
            }
        } witness;
        target.widget->installEventFilter(&witness);
        QTest::mousePress(target.widget, Qt::RightButton);
        QTest::mouseRelease(target.widget, Qt::RightButton);
        target.widget->removeEventFilter(&witness);
        EXPECT_EQ(witness.seen, target.reaches) << target.widget->objectName().toStdString();
    }
}

TEST_F(MainFormTest, CloseEmptiesTheWindowAndFitRestoresTheSize) {
    m_form.resize(600, 500);
    Trigger("N1001");
    EXPECT_EQ(m_form.centralWidget()->size(), QSize(390, 365));
    Trigger("Close1");
    EXPECT_EQ(m_movie.TotalFrames(), 0);
    EXPECT_FALSE(m_form.EmptyMessage().isEmpty());
}

// The About box names the program and its version and links to the makers'
// web site and to a new mail to them.
TEST_F(MainFormTest, AboutBoxLinksToTheMakers) {
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        const struct {
            const char* name;
            const char* scheme;
        } links[] = {{"HttpTo", "https"}, {"MailTo", "mailto"}};
        for (const auto& link : links) {
            auto* label = box->findChild<common::LinkLabel*>(QLatin1String(link.name));
            ASSERT_NE(label, nullptr) << link.name;
            EXPECT_EQ(label->Url().scheme(), QLatin1String(link.scheme)) << link.name;
        }
        box->close();
    });
    Trigger("About1");
}

} // namespace
} // namespace playertest
