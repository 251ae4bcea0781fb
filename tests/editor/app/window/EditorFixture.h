#pragma once

#include "editor/app/MainForm.h"
#include "editor/app/UserAsker.h"
#include "support/ScratchFolder.h"

#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QAction;

namespace joyvane {
class PictureButton;
}

namespace editortest {

// Answers the editor's questions from queues the test fills, and keeps what
// it was told. A question with no answer queued fails the test.
class ScriptedAsker final : public joyvane::UserAsker {
public:
    struct ConversionCall {
        joyvane::Conversion conversion;
        QString source;
        QString target;
    };

    QString OpenFileName(const QString& title, const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& filter) override;
    joyvane::SaveChangesAnswer AskSaveChanges() override;
    bool AskYesNo(const QString& question) override;
    void ShowMessage(const QString& text) override { messages << text; }
    void ShowError(const QString& text) override { errors << text; }
    std::optional<int> ChooseTemplate() override;
    void RunConversion(joyvane::Conversion conversion, const QString& source,
                       const QString& target) override {
        conversions.push_back({conversion, source, target});
    }
    void ShowAbout() override { ++aboutShown; }
    std::optional<QColor> ChooseColour(const QColor& current) override;

    // With answerEverything, a question with no answer queued gets one of
    // these instead of failing the test: the file names below, "Discard"
    // for unsaved edits, No, and the blank template.
    bool answerEverything = false;
    QString anyOpenFileName;
    // Asked for a picture or a sound, these when set.
    QString anyPictureFileName;
    QString anySoundFileName;
    QString anySaveFileName;

    std::deque<QString> openFileNames;
    std::deque<QString> saveFileNames;
    std::deque<joyvane::SaveChangesAnswer> saveChangesAnswers;
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<int>> templateChoices;
    std::deque<std::optional<QColor>> colours;
    int saveChangesAsked = 0;
    QStringList messages;
    QStringList errors;
    std::vector<ConversionCall> conversions;
    int aboutShown = 0;
};

// A saved card made from a template of the program (its media files beside
// it), with the stage size `stage`.
std::filesystem::path MakeCard(const std::filesystem::path& folder, const std::string& name,
                               const std::string& templateName, QSize stage);

QString Text(const std::filesystem::path& path);
std::string ReadFile(const std::filesystem::path& path);

// One editor window per test on the programs and data of the build's bin/
// folder, with its settings and user data in the test's scratch folder.
class EditorTest : public testing::Test {
protected:
    EditorTest();
    void TearDown() override;

    // Makes the window, opens `parameter` as the command line would and
    // shows it.
    void Start(const QString& parameter);
    joyvane::TMainForm& Form() { return *m_form; }
    QAction* Action(const char* name);
    joyvane::PictureButton* Button(const char* name);
    joyvane::EditorFolders Folders() const;
    // The card's document text as saved on disk.
    std::string SavedText(const std::string& name) const { return ReadFile(m_scratch / name); }

    testsupport::ScratchFolder m_scratch;
    ScriptedAsker m_asker;
    std::unique_ptr<joyvane::TMainForm> m_form;
};

} // namespace editortest
