// The template cards, compiled by the generation library as the editor does,
// played through every frame and checked by pixels.
#include "viewer/RenderFixtures.h"

#include "editor/document/CardDocument.h"
#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/HeadlessHost.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/TFlashCard.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

constexpr int kWidth = 390; // both templates' stage, drawn at 1:1
constexpr int kHeight = 320;
const std::filesystem::path kTemplates = std::filesystem::path(JOYVANE_BIN_DIR) / "template";

// Compiles a template as the editor does. The document opens inside a scratch folder, and
// TFlashCard writes card.swf there. The bytes are read before `folder` goes out of scope.
Bytes CompiledTemplate(const std::string& name) {
    testsupport::ScratchFolder folder;
    joyvane::CardDocument document(folder.Path());
    document.Open(kTemplates / name);
    joyvane::ClockRandomSource random;
    joyvane::HeadlessHost host;
    joyvane::TFlashCard driver(document, std::make_unique<joyvane::QuillotPool>(), random, host);
    const auto movie = folder / "card.swf";
    driver.MakeSwf(movie);
    return BytesOfFile(movie);
}

TEST(TemplateCard, BirthdayCardPlaysToItsLastFrame) {
    testsupport::EnsureGuiApplication();
    auto player = PlayerOf(CompiledTemplate("normal.jvd"));
    // Playing once lets IsPlaying turn false at the end, so the tick loop below stops.
    player->SetLoop(player::LoopMode::Once);
    ASSERT_GT(player->FrameCount(), 100u);
    const QColor background(0xFF, 0xF4, 0xD6); // BgColor 14087423 is 0x00D6F4FF, red low
    // The picture is on the stage from the first frame.
    QImage first = Draw(*player, kWidth, kHeight);
    EXPECT_EQ(first.pixelColor(0, 0), background);
    // DrawnIn is true when something other than the background shows in the rectangle; here that
    // is the picture in the middle of the stage.
    EXPECT_TRUE(DrawnIn(first, QRect(130, 110, 130, 90), background));
    while (player->IsPlaying()) {
        player->Tick();
    }
    // Frames count from 0, so the last one is FrameCount() - 1.
    EXPECT_EQ(player->CurrentFrame(), player->FrameCount() - 1);
    QImage last = Draw(*player, kWidth, kHeight);
    EXPECT_TRUE(DrawnIn(last, QRect(60, 30, 230, 30), background)) << "Happy Birthday!";
    EXPECT_TRUE(DrawnIn(last, QRect(80, 232, 190, 16), background)) << "Have a wonderful year";
    EXPECT_TRUE(DrawnIn(last, QRect(150, 268, 90, 18), background)) << "with love";
    // A 40-pixel strip down the whole left side must hold only the background colour.
    EXPECT_FALSE(DrawnIn(last, QRect(0, 0, 40, 320), background)) << "the left margin is empty";
    EXPECT_TRUE(player->Problems().Empty()) << player->Problems().Entries().front().details;
}

TEST(TemplateCard, BlankCardIsItsBackground) {
    auto player = PlayerOf(CompiledTemplate("blank.jvd"));
    const QImage image = Draw(*player, kWidth, kHeight);
    // With the last argument at 0, any pixel anywhere in the image that is not pure white fails
    // the check.
    EXPECT_FALSE(DrawnIn(image, image.rect(), QColor(255, 255, 255), 0));
    EXPECT_TRUE(player->Problems().Empty());
}

} // namespace
} // namespace swftest
