/*
 * Implements the editor test fixture. ScriptedAsker answers each question from the queue the test
 * filled, falls back to fixed defaults when answerEverything is set, and records a failure for any
 * question with no answer queued. MakeCard builds a saved card from a template, and EditorTest
 * builds the main window on the scratch folder. After each test, the fixture checks that no error
 * reached the asker.
 */
#include "EditorFixture.h"

#include "editor/app/EditorActions.h"
#include "editor/app/PictureButton.h"
#include "editor/document/CardDocument.h"
#include "support/GuiApplication.h"

#include <QAction>
#include <QTest>

#include <fstream>
#include <iterator>

namespace editortest {

namespace {

// Pops the next queued answer. With none left, it records a failure naming the question and
// returns a default-made Answer, such as an empty string, false or an empty optional, so the test
// can run on.
template <typename Answer> Answer Next(std::deque<Answer>& answers, const char* question) {
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << question;
        return Answer();
    }
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

QString ScriptedAsker::OpenFileName(const QString&, const QString& filter) {
    if (answerEverything && openFileNames.empty()) {
        if (filter.contains(QLatin1String("*.jpg")) && !anyPictureFileName.isEmpty())
            return anyPictureFileName;
        if (filter.contains(QLatin1String("*.wav")) && !anySoundFileName.isEmpty())
            return anySoundFileName;
        return anyOpenFileName;
    }
    return Next(openFileNames, "file to open");
}

std::optional<QColor> ScriptedAsker::ChooseColour(const QColor&) { return Next(colours, "colour"); }

QString ScriptedAsker::SaveFileName(const QString&, const QString&) {
    if (answerEverything && saveFileNames.empty())
        return anySaveFileName;
    return Next(saveFileNames, "file to save");
}

// Counts every time it is asked, whether an answer is queued or not. A question with no queued
// answer gives Cancel.
joyvane::SaveChangesAnswer ScriptedAsker::AskSaveChanges() {
    ++saveChangesAsked;
    if (answerEverything && saveChangesAnswers.empty())
        return joyvane::SaveChangesAnswer::Discard;
    if (saveChangesAnswers.empty()) {
        ADD_FAILURE() << "unexpected question: Save changes?";
        return joyvane::SaveChangesAnswer::Cancel;
    }
    return Next(saveChangesAnswers, "Save changes?");
}

bool ScriptedAsker::AskYesNo(const QString& question) {
    if (answerEverything && yesNoAnswers.empty())
        return false;
    return Next(yesNoAnswers, question.toStdString().c_str());
}

std::optional<int> ScriptedAsker::ChooseTemplate() {
    if (answerEverything && templateChoices.empty())
        return 0;
    return Next(templateChoices, "template");
}

std::filesystem::path MakeCard(const std::filesystem::path& folder, const std::string& name,
                               const std::string& templateName, QSize stage) {
    // The template is opened in a working folder of its own. That folder is deleted after saving,
    // so only what SaveAs wrote into folder remains.
    const std::filesystem::path working = folder / ("making-" + name);
    std::filesystem::create_directories(working);
    joyvane::CardDocument document(working);
    document.NewFromTemplate(std::filesystem::path(JOYVANE_BIN_DIR) / "template" / templateName);
    document.Movie().SetWidth(stage.width());
    document.Movie().SetHeight(stage.height());
    const std::filesystem::path card = folder / name;
    // The movie beside the card is made again by the editor.
    document.SaveAs(
        card, [](const std::filesystem::path& movie) { std::ofstream(movie) << "not yet made"; });
    std::filesystem::remove_all(working);
    return card;
}

QString Text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

EditorTest::EditorTest() { testsupport::EnsureGuiApplication(); }

// A test that expects errors takes them out of the list itself.
void EditorTest::TearDown() {
    // Any errors left in the list fail the test, printed one per line. The form is destroyed here,
    // while the fixture's scratch folder still exists.
    EXPECT_TRUE(m_asker.errors.isEmpty()) << m_asker.errors.join(QLatin1Char('\n')).toStdString();
    m_form.reset();
}

void EditorTest::Start(const QString& parameter) {
    // The window gets the fixture's folders, a settings file in the scratch folder and the
    // scripted asker, so its questions go to the asker's queues.
    m_form =
        std::make_unique<joyvane::TMainForm>(Folders(), Text(m_scratch / "settings.ini"), &m_asker);
    m_form->OpenStartupFile(parameter);
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
}

QAction* EditorTest::Action(const char* name) { return m_form->Actions().Action(name); }

joyvane::PictureButton* EditorTest::Button(const char* name) {
    auto* button = m_form->findChild<joyvane::PictureButton*>(QLatin1String(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

// Programs and data come from the build's bin folder, while user data goes to a data folder under
// the scratch folder.
joyvane::EditorFolders EditorTest::Folders() const { return {JOYVANE_BIN_DIR, m_scratch / "data"}; }

} // namespace editortest
