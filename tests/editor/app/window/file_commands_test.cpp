// The file commands on real card files in a scratch folder, with the files
// on disk checked after each command.
#include "EditorFixture.h"

#include "editor/app/CardSession.h"
#include "editor/app/EditorActions.h"
#include "editor/app/EditorSettings.h"
#include "editor/app/PictureButton.h"
#include "editor/app/PreviewController.h"
#include "viewer/widget/MovieWidget.h"

#include <QAction>

#include <fstream>

namespace editortest {
namespace {

using joyvane::Conversion;
using joyvane::SaveChangesAnswer;

// Reads the whole file through ReadFile and tests only whether it begins with the three characters
// FWS, which these tests take as the mark of a written movie.
bool IsMovie(const std::filesystem::path& file) { return ReadFile(file).starts_with("FWS"); }

TEST_F(EditorTest, NewFromTheGuideThenSaveUnderANameWithAnotherExtension) {
    Start(QString());
    // Queues the answer for the guide that the New command shows; without a template choice no
    // card would be built to save.
    m_asker.templateChoices = {1};
    Action("FileNewAct")->trigger();
    joyvane::CardSession& session = Form().Session();
    ASSERT_TRUE(session.HasCard());
    EXPECT_TRUE(session.Document().IsUntitled());
    // The new card has no file yet but already carries a movie name taken from the chosen
    // template.
    EXPECT_NE(session.Document().Movie().MovieName(), "");

    // The save dialog answers with a .txt name, so the checks below expect the editor to replace
    // that extension: birthday.jvd and birthday.swf are written and no birthday.txt appears.
    m_asker.saveFileNames = {Text(m_scratch / "birthday.txt")};
    Action("FileSaveAct")->trigger();
    EXPECT_NE(SavedText("birthday.jvd").find("<MovieName>Birthday</MovieName>"), std::string::npos);
    EXPECT_TRUE(IsMovie(m_scratch / "birthday.swf"));
    EXPECT_FALSE(std::filesystem::exists(m_scratch / "birthday.txt"));
    // The template's picture and sound are written into the same folder as the card, so the saved
    // card finds its media beside it.
    for (const char* media : {"Pic_1.jpg", "Sound_1.wav"})
        EXPECT_TRUE(std::filesystem::exists(m_scratch / media)) << media;
    // BasePath is the card's folder and name without any extension, here the scratch folder plus
    // birthday.
    EXPECT_EQ(session.Document().BasePath(), m_scratch / "birthday");
    // A completed save clears the modified flag.
    EXPECT_FALSE(session.IsModified());
}

TEST_F(EditorTest, OpenEditSaveSaveAsExportAndClose) {
    const std::filesystem::path card =
        MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {390, 320});
    Start(QString());
    m_asker.openFileNames = {Text(card)};
    Action("FileOpenAct")->trigger();
    joyvane::CardSession& session = Form().Session();
    ASSERT_TRUE(session.HasCard());
    EXPECT_EQ(session.Document().BasePath(), m_scratch / "party");

    // The loop is read before it is toggled, so the expected Loop element is right whichever value
    // the template holds.
    const bool looped = session.Document().Movie().IsLooping();
    Action("ControlLoopAct")->trigger();
    // No save name is queued: a card that already has a file is saved in place without asking.
    Action("FileSaveAct")->trigger();
    EXPECT_NE(SavedText("party.jvd").find(looped ? "<Loop>False</Loop>" : "<Loop>True</Loop>"),
              std::string::npos);
    // The movie beside the card is written again by the plain save, not only by Save As.
    EXPECT_TRUE(IsMovie(m_scratch / "party.swf")) << "the save made the movie anew";

    // Save As always asks, and carries the media files to the new folder.
    std::filesystem::create_directories(m_scratch / "copy");
    m_asker.saveFileNames = {Text(m_scratch / "copy" / "party2.jvd")};
    Action("FileSaveAsAct")->trigger();
    // After Save As the session follows the new copy, so later saves go to copy/party2.
    EXPECT_EQ(session.Document().BasePath(), m_scratch / "copy" / "party2");
    for (const char* file : {"party2.jvd", "party2.swf", "Pic_1.jpg", "Sound_1.wav"})
        EXPECT_TRUE(std::filesystem::exists(m_scratch / "copy" / file)) << file;

    // As with Save, the .txt name given to Export becomes export.swf.
    m_asker.saveFileNames = {Text(m_scratch / "export.txt")};
    Action("FileExportAsSwfAct")->trigger();
    EXPECT_TRUE(IsMovie(m_scratch / "export.swf"));
    // After the export the preview plays the exported file; the widget's movie path is compared as
    // the path's string.
    EXPECT_EQ(Form().Movie().Movie(), (m_scratch / "export.swf").string());

    // Close leaves no card: the preview shows no movie, and the save, play and full-screen
    // commands and the save button are all disabled.
    Action("FileCloseAct")->trigger();
    EXPECT_FALSE(session.HasCard());
    EXPECT_EQ(Form().Movie().Movie(), "");
    for (const char* name : {"FileSaveAct", "FileSaveAsAct", "ControlPlayAct", "ViewFullScreenAct"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    EXPECT_FALSE(Button("BtnSave")->isEnabled());
}

TEST_F(EditorTest, OpenedAndSavedCardsAreRememberedNewestFirst) {
    const std::filesystem::path first =
        MakeCard(m_scratch.Path(), "first.jvd", "normal.jvd", {390, 320});
    const std::filesystem::path second =
        MakeCard(m_scratch.Path(), "second.jvd", "blank.jvd", {390, 320});
    Start(Text(first));
    m_asker.openFileNames = {Text(second)};
    Action("FileOpenAct")->trigger();
    // A fresh EditorSettings reads settings.ini from the scratch folder, so the recent list must
    // already have been written to the file, not only kept in memory.
    joyvane::EditorSettings settings(Text(m_scratch / "settings.ini"));
    // The card opened last, second, comes first; the card given at start follows.
    EXPECT_EQ(settings.RecentFiles(), (QStringList{Text(second), Text(first)}));
}

TEST_F(EditorTest, WindowPlaceIsRememberedOverAClose) {
    Start(QString());
    Form().move(40, 30);
    const QPoint place = Form().pos();
    Form().close();
    // Destroying the first form makes the second Start build a new window, which can only know the
    // old place from what was stored when it closed.
    m_form.reset();
    Start(QString());
    EXPECT_EQ(Form().pos(), place);
}

TEST_F(EditorTest, ConversionsOfferTheTargetBesideTheSource) {
    Start(QString());
    // One name is queued for each command, taken in order: card.swf for SwfToExe, then card.exe
    // for ExeToSwf.
    m_asker.openFileNames = {Text(m_scratch / "card.swf"), Text(m_scratch / "card.exe")};
    Action("FileSwfToExeAct")->trigger();
    Action("FileExeToSwfAct")->trigger();
    // Each conversion is offered a target in the source's folder with the other extension.
    ASSERT_EQ(m_asker.conversions.size(), 2u);
    EXPECT_EQ(m_asker.conversions[0].conversion, Conversion::SwfToExe);
    EXPECT_EQ(m_asker.conversions[0].target, Text(m_scratch / "card.exe"));
    EXPECT_EQ(m_asker.conversions[1].conversion, Conversion::ExeToSwf);
    EXPECT_EQ(m_asker.conversions[1].target, Text(m_scratch / "card.swf"));
}

// Share hands the dialog a movie written from the card as it stands, with
// the card's name, stage and loop.
TEST_F(EditorTest, ShareOffersTheCardsOwnMovie) {
    const std::filesystem::path card =
        MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {300, 200});
    Start(Text(card));
    Action("FileShareAct")->trigger();
    // When no share was recorded, the failure message prints every error the asker collected.
    ASSERT_EQ(m_asker.shares.size(), 1u) << m_asker.errors.join('\n').toStdString();
    const joyvane::ShareSubject& subject = m_asker.shares[0];
    // The share carries the card's file name without extension, its 300 × 200 stage and the
    // template's loop setting.
    EXPECT_EQ(subject.name, "party");
    EXPECT_EQ(subject.stage, QSize(300, 200));
    EXPECT_TRUE(subject.loops);
    EXPECT_TRUE(subject.coverage.isEmpty());
    EXPECT_EQ(ReadFile(subject.movie).substr(0, 3), "FWS");
}

TEST_F(EditorTest, ScreenSaverIsBuiltInTheUserDataFolder) {
    // The screen saver is built with no card file given at start.
    Start(QString());
    Action("FileSetAsScreenSaverAct")->trigger();
    const std::filesystem::path screenSaver = Folders().userData / "Velmora.scr";
    ASSERT_TRUE(std::filesystem::exists(screenSaver));
    // find rather than starts_with: the movie sits after other content in the screen saver file.
    EXPECT_NE(ReadFile(screenSaver).find("FWS"), std::string::npos) << "the movie is appended";
    ASSERT_EQ(m_asker.messages.size(), 1);
    // Exactly one message is shown, and it names the full path of the built file.
    EXPECT_TRUE(m_asker.messages[0].contains(Text(screenSaver)));
}

TEST_F(EditorTest, AFileOfAnotherKindIsRefusedWithAMessage) {
    Start(QString());
    m_asker.openFileNames = {Text(m_scratch / "notes.txt")};
    Action("FileOpenAct")->trigger();
    ASSERT_EQ(m_asker.errors.size(), 1);
    // takeFirst removes the checked error from the asker's list, as the other tests clear theirs
    // once checked.
    EXPECT_TRUE(m_asker.errors.takeFirst().contains(QStringLiteral("notes.txt")));
}

TEST_F(EditorTest, ADamagedCardEndsInAMessageAndNoCard) {
    // The temporary stream is closed at the end of the statement, so the broken card text is on
    // disk before Start reads it.
    std::ofstream(m_scratch / "damaged.jvd") << "<Movie><Width>";
    Start(Text(m_scratch / "damaged.jvd"));
    EXPECT_FALSE(Form().Session().HasCard());
    EXPECT_EQ(m_asker.errors.size(), 1);
    m_asker.errors.clear();
}

// Every command that would drop a card with unsaved edits asks first: Save
// writes the card, Discard drops the edits, Cancel stops the command.
struct SaveChangesCase {
    // Either an action's object name, or "close" for closing the window itself.
    const char* command;
    // The single answer queued for the save-changes question.
    SaveChangesAnswer answer;
};

class SaveChangesTest : public EditorTest, public testing::WithParamInterface<SaveChangesCase> {};

TEST_P(SaveChangesTest, AskedBeforeTheCardIsDropped) {
    const SaveChangesCase& step = GetParam();
    const std::filesystem::path card =
        MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {390, 320});
    const std::filesystem::path other =
        MakeCard(m_scratch.Path(), "other.jvd", "blank.jvd", {390, 320});
    Start(Text(card));
    // The card's text on disk before the edit, to tell afterwards whether the Save answer wrote
    // it.
    const std::string saved = SavedText("party.jvd");
    // Toggling the loop is the one edit that leaves the card modified.
    Action("ControlLoopAct")->trigger();
    ASSERT_TRUE(Form().Session().IsModified());

    // Save and Discard let the command go on; only Cancel stops it.
    const bool goesOn = step.answer != SaveChangesAnswer::Cancel;
    m_asker.saveChangesAnswers = {step.answer};
    const std::string command = step.command;
    // New and Open ask a further question only when they go on: New gets an empty guide choice,
    // Open gets other.jvd; on Cancel nothing more is queued.
    if (command == "FileNewAct" && goesOn)
        m_asker.templateChoices = {std::nullopt};
    if (command == "FileOpenAct" && goesOn)
        m_asker.openFileNames = {Text(other)};
    if (command == "close")
        Form().close();
    else
        Action(step.command)->trigger();

    // Exactly one save-changes question per command, whatever the answer.
    EXPECT_EQ(m_asker.saveChangesAsked, 1);
    // The file on disk changes exactly when the answer was Save; Discard and Cancel leave it as it
    // was.
    EXPECT_EQ(SavedText("party.jvd") != saved, step.answer == SaveChangesAnswer::Save);
    const bool partyOpen =
        Form().Session().HasCard() && Form().Session().Document().BasePath() == m_scratch / "party";
    // party stays the open card only on Cancel; any command that goes on replaces it or drops it.
    EXPECT_EQ(partyOpen, !goesOn);
    if (command == "close") {
        // Closing the window hides it unless the question was cancelled.
        EXPECT_EQ(Form().isVisible(), !goesOn);
    }
    if (!goesOn) {
        // Cancel keeps the unsaved edit in the session.
        EXPECT_TRUE(Form().Session().IsModified());
    }
}

// Eight cases: Cancel is tried for New, Open and the window close; Save for New and Close; Discard
// for Open, Close and the window close.
INSTANTIATE_TEST_SUITE_P(Commands, SaveChangesTest,
                         testing::Values(SaveChangesCase{"FileNewAct", SaveChangesAnswer::Save},
                                         SaveChangesCase{"FileNewAct", SaveChangesAnswer::Cancel},
                                         SaveChangesCase{"FileOpenAct", SaveChangesAnswer::Discard},
                                         SaveChangesCase{"FileOpenAct", SaveChangesAnswer::Cancel},
                                         SaveChangesCase{"FileCloseAct", SaveChangesAnswer::Save},
                                         SaveChangesCase{"FileCloseAct",
                                                         SaveChangesAnswer::Discard},
                                         SaveChangesCase{"close", SaveChangesAnswer::Discard},
                                         SaveChangesCase{"close", SaveChangesAnswer::Cancel}));

} // namespace
} // namespace editortest
