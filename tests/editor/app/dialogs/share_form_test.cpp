// The Share dialog on a movie that joyvane-cli compiles: it shares into the
// folder off the window's thread with its progress shown, and Cancel leaves
// the folder as it was.
#include "editor/app/dialogs/ShareForm.h"

#include "support/GuiApplication.h"
#include "support/JoyvaneCli.h"
#include "support/ScratchFolder.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace joyvane {
namespace {

namespace fs = std::filesystem;

QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }

// Collects paths relative to the folder, entries inside subfolders included, so a listing can be
// compared with an expected set.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

class ShareFormTest : public testing::Test {
protected:
    // The movie is compiled before each test. The target folder starts with only keep.txt, which
    // sharing and cancelling are both expected to leave in place.
    void SetUp() override {
        testsupport::EnsureGuiApplication();
        testsupport::RunJoyvaneCli({"compile",
                                    Text(fs::path(JOYVANE_BIN_DIR) / "template" / "normal.jvd"),
                                    "-o", Text(m_movie)});
        fs::create_directory(m_folder);
        std::ofstream(m_folder / "keep.txt") << "mine";
    }

    // The name party sets the output names expected in the folder, such as party.mp4 and the
    // party-frames subfolder. The coverage line is expected to appear in CoverageLabel.
    ShareSubject Subject() const {
        return {.movie = m_movie,
                .name = "party",
                .loops = true,
                .stage = QSize(49, 40),
                .coverage = {"Text_1: \"\xE6\xBC\xA2\" (U+6F22) is not in Arial"}};
    }

    // Clicks Share (and, when asked, Cancel at once) and waits for the end.
    QString Run(TShareForm& form, bool cancel) {
        form.SetFolder(Text(m_folder));
        form.show();
        QTest::mouseClick(form.findChild<QPushButton*>("ShareBtn"), Qt::LeftButton);
        // IsSharing must be true right after the click returns. This shows the work runs off the
        // window's thread and had not ended when the click came back.
        EXPECT_TRUE(form.IsSharing());
        if (cancel)
            QTest::mouseClick(form.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
        // qWaitFor keeps processing events for up to 60 seconds, so progress and the final status
        // can reach the window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.IsSharing(); }, 60000));
        return form.findChild<QLabel*>("StatusLabel")->text();
    }

    testsupport::ScratchFolder m_scratch;
    fs::path m_movie = m_scratch / "party.swf";
    fs::path m_folder = m_scratch / "shared";
};

TEST_F(ShareFormTest, SharesEveryFormIntoTheFolder) {
    TShareForm form(Subject(), nullptr);
    EXPECT_TRUE(form.findChild<QLabel*>("CoverageLabel")->text().contains("U+6F22"));
    const QString status = Run(form, false);
    EXPECT_TRUE(status.startsWith("Shared into")) << status.toStdString();
    const QProgressBar* progress = form.findChild<QProgressBar*>("ShareProgress");
    // A finished share is expected to leave the progress bar full.
    EXPECT_EQ(progress->value(), progress->maximum());
    for (const char* name : {"party.mp4", "party.gif", "party.png", "party.swf", "party.exe",
                             "index.html", "party-frames/frame_00000.png", "keep.txt"})
        EXPECT_TRUE(fs::exists(m_folder / name)) << name;
}

// Cancel is clicked at once, and afterwards the folder must hold only the file it had before, with
// no part-written outputs.
TEST_F(ShareFormTest, CancelLeavesTheFolderAsItWas) {
    TShareForm form(Subject(), nullptr);
    const QString status = Run(form, true);
    EXPECT_TRUE(status.startsWith("Cancelled")) << status.toStdString();
    EXPECT_EQ(Listing(m_folder), std::set<std::string>{"keep.txt"});
}

} // namespace
} // namespace joyvane
