/*
 * Checks TFlashSound's writer calls for sound objects. A sound whose file is in the card's folder
 * is made once, placed at its start frame and removed at its end. An empty choice makes nothing,
 * while a missing file, a link leading out of the folder or a file that is not regular is reported
 * and skipped without stopping the movie.
 */
#include "GenerationTest_support.h"

#include "editor/generation/TFlashSound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace generation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The number that AddedFrames and RemovedFrames take to pick out sounds.
constexpr int kSound = 1;

TEST(TFlashSound, StartsTheMediaFileAtTheStartFrame) {
    CompiledCard card(CardXml(SoundXml({.start = 30, .end = 31}) +
                              SoundXml({.name = "Sound_2", .start = 5, .end = 6})));
    card.AddMediaFile("Sound_1.wav");
    card.AddMediaFile("Sound_2.wav");
    card.MakeSwf();
    const auto sounds = card.pool->Of("MakeSound");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(std::filesystem::path(sounds[0].text), card.folder.Path() / "Sound_1.wav");
    // Placements follow document order: Sound_1 at 30 comes before Sound_2 at 5.
    EXPECT_THAT(card.pool->AddedFrames(kSound), ElementsAre(30, 5));
    EXPECT_THAT(card.pool->RemovedFrames(kSound), ElementsAre(31, 6));
    EXPECT_THAT(card.host.Reports(), IsEmpty());
}

TEST(TFlashSound, WithoutAChosenSoundNothingIsGenerated) {
    CompiledCard card(CardXml(SoundXml({.content = ""})));
    card.AddMediaFile("Sound_1.wav");
    card.MakeSwf();
    EXPECT_THAT(card.pool->Of("MakeSound"), IsEmpty());
    EXPECT_THAT(card.host.Reports(), IsEmpty());
}

TEST(TFlashSound, MissingMediaFileIsReportedAndGenerationGoesOn) {
    CompiledCard card(CardXml(SoundXml({}) + TextXml({})));
    card.MakeSwf();
    EXPECT_THAT(card.pool->Of("MakeSound"), IsEmpty());
    ASSERT_EQ(card.host.Reports().size(), 1u);
    const HeadlessHost::Report& report = card.host.Reports()[0];
    EXPECT_EQ(report.objectName, "Sound_1");
    EXPECT_EQ(report.message, TFlashSound::kErrorMessage);
    EXPECT_THAT(report.reason, HasSubstr("Sound_1.wav is missing")) << report.reason;
    // The text object after the sound still makes its font, so generation goes on past the report.
    EXPECT_EQ(card.pool->Of("MakeFont").size(), 1u);
}

// The writer would read whatever a link leads to into the movie.
TEST(TFlashSound, FilesOutsideTheCardsFolderAreReportedAndNotRead) {
    CompiledCard card(CardXml(SoundXml({}) + SoundXml({.name = "Sound_2"})));
    std::filesystem::create_symlink("/etc/passwd", card.folder.Path() / "Sound_1.wav");
    ::mkfifo((card.folder.Path() / "Sound_2.wav").c_str(), 0600);
    card.MakeSwf();
    EXPECT_THAT(card.pool->Of("MakeSound"), IsEmpty());
    // There is one report per file, in document order: the link leads out of the folder and the
    // fifo is not a regular file.
    ASSERT_EQ(card.host.Reports().size(), 2u);
    EXPECT_THAT(card.host.Reports()[0].reason, HasSubstr("leads out of the card's folder"));
    EXPECT_THAT(card.host.Reports()[1].reason, HasSubstr("not a regular file"));
}

} // namespace
} // namespace generation_test
