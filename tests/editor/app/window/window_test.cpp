// The main window: its title, its size limits, the card's stage following
// the window, the command line, the working folder and the autosave.
#include "EditorFixture.h"

#include "editor/app/Autosave.h"
#include "editor/app/CardSession.h"
#include "editor/app/EditorActions.h"
#include "editor/app/PictureButton.h"
#include "editor/app/TitleText.h"
#include "editor/app/WindowLayout.h"
#include "viewer/widget/MovieWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

namespace editortest {
namespace {

using joyvane::ComposeTitle;
using joyvane::Modified;
using joyvane::TMainForm;

// The frame is counted from zero and shown from one, so frame 4 of 40 reads "5/40"; a modified
// card gets a star after its name, and an empty name leaves only the base.
TEST(ComposeTitle, NamesTheCardAndTheFrame) {
    const QString base = QStringLiteral("Joyvane 3.5");
    const struct {
        const char* name;
        int frame;
        int total;
        Modified modified;
        const char* title;
    } cases[] = {
        {"party.jvd", 4, 40, Modified::No, "Joyvane 3.5 - party.jvd (5/40 Frames)"},
        {"party.jvd", 4, 40, Modified::Yes, "Joyvane 3.5 - party.jvd* (5/40 Frames)"},
        {"movie.swf", 0, 1, Modified::No, "Joyvane 3.5 - movie.swf (1/1 Frames)"},
        {"", 3, 9, Modified::No, "Joyvane 3.5"},
    };
    for (const auto& step : cases) {
        const joyvane::TitleText text =
            ComposeTitle(base, QString::fromUtf8(step.name), step.frame, step.total, step.modified);
        EXPECT_EQ(text.windowTitle, QString::fromUtf8(step.title));
        // The caption is whatever follows the base: " - party.jvd (5/40 Frames)" in the first
        // case, and nothing for the case without a card.
        EXPECT_EQ(base + text.caption, text.windowTitle) << "the label shows the tail";
    }
}

TEST_F(EditorTest, TitleNamesTheCardAndItsFrameOverManyTicks) {
    Start(Text(MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {390, 320})));
    // Frame 4 reads as 5 in the title, as in ComposeTitle.
    Form().Movie().GotoFrame(4);
    const QString expected =
        QStringLiteral("Joyvane 3.5 - party.jvd (5/%1 Frames)").arg(Form().Movie().TotalFrames());
    // Each tick of the title timer must set the same title again rather than add to it.
    for (int tick = 0; tick < 3; ++tick) {
        Form().TimerTitleTimer();
        EXPECT_EQ(Form().windowTitle(), expected);
    }
    EXPECT_EQ(Form().findChild<QLabel*>(QStringLiteral("Caption1"))->text(),
              expected.mid(QStringLiteral("Joyvane 3.5").size()));
    // Once the card is closed the next tick brings the title back to the bare base.
    Action("FileCloseAct")->trigger();
    Form().TimerTitleTimer();
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Joyvane 3.5"));
}

TEST_F(EditorTest, WindowSizeStaysWithinItsLimits) {
    Start(QString());
    // The size limits are checked with no card open.
    Action("FileCloseAct")->trigger();
    const struct {
        QSize proposed;
        QSize result;
    } cases[] = {
        {{2000, 600}, {1034, 600}},
        {{800, 300}, {800, 420}},
        {{100, 100}, {570, 420}},
        {{1500, 1500}, {1034, 800}},
    };
    // Each axis is clamped on its own, widths to 570..1034 and heights to 420..800: 2000 x 600
    // becomes 1034 x 600, 100 x 100 becomes 570 x 420.
    for (const auto& step : cases) {
        Form().resize(step.proposed);
        EXPECT_EQ(Form().size(), step.result)
            << step.proposed.width() << " x " << step.proposed.height();
    }
}

TEST_F(EditorTest, ResizingTheWindowResizesTheCard) {
    Start(Text(MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {390, 320})));
    Form().resize(800, 600);
    // The card follows the window later rather than within resize, so the test waits until the
    // session reports the edit.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form().Session().IsModified(); }));
    joyvane::IXMLMovie& movie = Form().Session().Document().Movie();
    // The stage is the window less 195 across and 83 + 18 down: 800 x 600 gives a 605 x 499 movie.
    EXPECT_EQ(movie.Width(), 800 - 195);
    EXPECT_EQ(movie.Height(), 600 - 83 - 18);
    EXPECT_EQ(Form().size(), QSize(800, 600)) << "the new movie fits the window as it is";
}

// A 390 × 320 stage gets a window 420 high (its smallest), one pixel more than
// the stage needs: a window back at that size must not make the card 319 high.
TEST_F(EditorTest, AWindowBackAtTheCardsOwnSizeLeavesTheCardAlone) {
    Start(Text(MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {390, 320})));
    const QSize own = Form().size();
    EXPECT_EQ(own, joyvane::FittedClientSize({390, 320}));
    // Full screen and back, then away to 800 x 600 and back, runs each path that could rewrite the
    // stage.
    Action("ViewFullScreenAct")->trigger();
    QTest::keyClick(&Form(), Qt::Key_Escape);
    Form().resize(800, 600);
    Form().resize(own);
    // The wait gives any pending resize of the card time to arrive, so its absence is seen.
    QTest::qWait(400);
    EXPECT_FALSE(Form().Session().IsModified());
    EXPECT_EQ(Form().Session().Document().Movie().Height(), 320);
}

struct StartCase {
    const char* parameter;
    joyvane::EditorState state;
    const char* baseName; // of the card, "" without one
};

class StartUpTest : public EditorTest, public testing::WithParamInterface<StartCase> {};

// Each start opens by the name given on the command line: a movie, a card, or a file that is
// neither.
TEST_P(StartUpTest, TheCommandLineChoosesWhatOpens) {
    const StartCase& start = GetParam();
    // A saved card always gets ".jvd"; the user may rename it.
    const std::filesystem::path card = m_scratch / "card.JVD";
    // Both the card and the movie copied from it carry upper-case extensions, so what opens is
    // chosen without regard to the case of the extension.
    std::filesystem::rename(MakeCard(m_scratch.Path(), "card.jvd", "normal.jvd", {390, 320}), card);
    {
        // A first editor opens the card only so that its compiled working movie can be copied out;
        // it is destroyed before the start under test.
        Start(Text(card));
        std::filesystem::copy_file(Form().Session().Document().WorkingMoviePath(),
                                   m_scratch / "movie.SWF");
        m_form.reset();
    }
    // notes.txt, neither card nor movie, still starts a card, an untitled one.
    Start(Text(m_scratch / start.parameter));
    EXPECT_EQ(Form().Commands().State(), start.state);
    const bool editing = start.state == joyvane::EditorState::Card;
    // Saving is open only while a card is edited, while Play stays enabled and the movie plays in
    // every state.
    for (const char* name : {"FileSaveAct", "FileSaveAsAct", "FileExportAsSwfAct"})
        EXPECT_EQ(Action(name)->isEnabled(), editing) << name;
    for (const char* name : {"BtnSave"})
        EXPECT_EQ(Button(name)->isEnabled(), editing) << name;
    EXPECT_TRUE(Button("BtnPlay")->isEnabled());
    EXPECT_EQ(Form().findChild<QWidget*>(QStringLiteral("PanelObj"))->isVisible(), editing);
    EXPECT_TRUE(Form().Movie().Playing());
    if (editing) {
        // BasePath's file name is the card's name without its extension: "card" for card.JVD.
        EXPECT_EQ(Form().Session().Document().BasePath().filename(), start.baseName);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, StartUpTest,
    testing::Values(StartCase{"movie.SWF", joyvane::EditorState::PlainMovie, ""},
                    StartCase{"card.JVD", joyvane::EditorState::Card, "card"},
                    StartCase{"notes.txt", joyvane::EditorState::Card, "Untitled"}));

// An untitled card's working files are this editor's own, and go with it.
TEST_F(EditorTest, WorkingFilesLiveInAFolderOfTheEditorsOwn) {
    Start(QString());
    const std::filesystem::path folder = Form().Session().WorkingFolder();
    // The folder's name starts with joyvane-editor-, this process's id and a dash.
    const std::string prefix =
        "joyvane-editor-" + std::to_string(QCoreApplication::applicationPid()) + "-";
    EXPECT_TRUE(folder.filename().string().starts_with(prefix)) << folder;
    EXPECT_EQ(Form().Session().Document().DocumentFolder(), folder);
    EXPECT_TRUE(std::filesystem::exists(folder / "Untitled.swf"));
    Form().close();
    // Destroying the window after closing it removes the whole working folder.
    m_form.reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

class AutosaveTest : public EditorTest {
protected:
    // Leaves an autosave as an editor that crashed would: edited, written,
    // and the window gone without closing.
    std::filesystem::path Crash() {
        Start(Text(MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {390, 320})));
        // Toggling the loop is the edit that gives the autosave something to write.
        Action("ControlLoopAct")->trigger();
        // Run writes the autosave at once rather than waiting for it to come due.
        Form().AutosaveOfCard().Run();
        const std::filesystem::path own = Form().AutosaveOfCard().OwnFolder();
        m_form.reset();
        // Another process's folder: this one still runs.
        const std::filesystem::path orphan = own.parent_path() / "999999";
        std::filesystem::rename(own, orphan);
        return orphan;
    }
};

TEST_F(AutosaveTest, WritesTheEditedCardWithItsMedia) {
    Start(Text(MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {390, 320})));
    joyvane::Autosave& autosave = Form().AutosaveOfCard();
    autosave.Run();
    // Run on a card with no edits writes no folder at all.
    EXPECT_FALSE(std::filesystem::exists(autosave.OwnFolder())) << "nothing to save";
    Action("ControlLoopAct")->trigger();
    autosave.Run();
    const std::string loop = Form().Session().Document().Movie().Loop();
    // Autosave.jvd carries the edited Loop value, and the card's picture is copied beside it.
    EXPECT_NE(ReadFile(autosave.OwnFolder() / "Autosave.jvd").find("<Loop>" + loop + "</Loop>"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(autosave.OwnFolder() / "Pic_1.jpg"));
    // The save-changes question is answered Discard so the close goes through.
    m_asker.saveChangesAnswers = {joyvane::SaveChangesAnswer::Discard};
    Form().close();
    EXPECT_FALSE(std::filesystem::exists(autosave.OwnFolder())) << "a clean exit removes it";
}

TEST_F(AutosaveTest, IsOfferedAfterACrash) {
    for (const bool restore : {true, false}) {
        const std::filesystem::path orphan = Crash();
        const std::string loop = ReadFile(orphan / "Autosave.jvd");
        // The restore question is answered yes on the first pass and no on the second.
        m_asker.yesNoAnswers = {restore};
        Start(QString());
        // The orphaned folder is gone whether it was restored or declined.
        EXPECT_FALSE(std::filesystem::exists(orphan));
        joyvane::CardSession& session = Form().Session();
        ASSERT_TRUE(session.HasCard());
        // Either way an untitled card opens; only a restore leaves it modified and carrying the
        // movie name Birthday.
        EXPECT_TRUE(session.Document().IsUntitled());
        EXPECT_EQ(session.IsModified(), restore);
        EXPECT_EQ(session.Document().Movie().MovieName(), restore ? "Birthday" : "");
        m_form.reset();
    }
}

} // namespace
} // namespace editortest
