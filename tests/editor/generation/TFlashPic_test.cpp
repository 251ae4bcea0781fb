/*
 * Checks how TFlashPic turns one picture object into writer calls: the 31 steps of the moving,
 * zooming, rotating and shaking effects, the black cover a fade lays over the picture, the
 * rectangle and depth of a still picture, and which picture files are left out with a report while
 * the movie is still written. PictureCard sets up the usual 100 × 50 picture together with its
 * file. Tests either run MakeSwf and read the recorded calls, or call Load(0) on the driver's
 * picture compiler to inspect it directly. Coordinates are in 20 units per pixel, so the 400 × 300
 * stage is 8000 × 6000.
 */
#include "GenerationTest_support.h"

#include "editor/generation/TFlashPic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>

#include <sys/stat.h>

namespace generation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Numbers = std::vector<std::int64_t>;

// The numbers that AddedFrames and RemovedFrames take to pick out the picture and the black cover
// of a fade.
constexpr int kPicture = 1;
constexpr int kCover = 5;

// A 100 × 50 picture at the stage's corner on a 400 × 300 stage, from frame 10.
struct PictureCard : CompiledCard {
    explicit PictureCard(PictureFields fields = {})
        : CompiledCard(CardXml(PictureXml(fields), 400, 300)) {
        // Pic_1.jpg gets the template picture's bytes so the file checks pass; tests of missing or
        // bad files build a CompiledCard directly instead.
        AddMediaFile("Pic_1.jpg", TemplatePicture());
    }
    static PictureCard WithEffect(const std::string& effect) {
        PictureFields fields;
        fields.effect = effect;
        return PictureCard(fields);
    }
};

std::vector<Numbers> Translations(const RecordingPool& pool) { return pool.NumbersOf("Translate"); }

TEST(PictureEffects, MoveUpRisesFromNearTheBottomToItsOwnPosition) {
    PictureCard card = PictureCard::WithEffect("Move Up");
    card.MakeSwf();
    const auto translations = Translations(*card.pool);
    // Thirty-one steps, numbered 0 to 30: x stays at 3000, the centred 150 pixels, while y starts
    // 194 short of the 6000-unit bottom and ends at the picture's own 0.
    ASSERT_EQ(translations.size(), 31u);
    EXPECT_EQ(translations[0], (Numbers{3000, 5806}));
    EXPECT_EQ(translations[29], (Numbers{3000, 194}));
    EXPECT_EQ(translations[30], (Numbers{3000, 0}));
    std::vector<std::int32_t> frames;
    for (int frame = 10; frame <= 40; ++frame)
        frames.push_back(frame);
    EXPECT_THAT(card.pool->AddedFrames(kPicture), ElementsAreArray(frames));
    // Each step's placement is removed on the next frame, so removals run from 11 to 40 and the
    // first frame has none.
    frames.erase(frames.begin());
    EXPECT_THAT(card.pool->RemovedFrames(kPicture), ElementsAreArray(frames));
}

// Where a click finds the picture once its effect has run: moved by the last
// step and scaled about its centre by it; the 100 × 50 picture is drawn from
// the stage's corner and centred at (150, 125).
TEST(PictureEffects, RestingBoundsAreWhereTheLastStepLeavesThePicture) {
    // Load(0) compiles the first object without making a movie; Zoom Out ends as a 0 × 0 point at
    // (200, 150), the picture's centre, and Zoom In -s rises to y 0 the way Move Up does.
    const struct {
        const char* effect;
        StageBounds bounds;
    } cases[] = {
        {"-- None --", {0, 0, 100, 50}},    {"Fade In", {0, 0, 100, 50}},
        {"Move Up", {150, 0, 100, 50}},     {"Zoom In", {150, 125, 100, 50}},
        {"Zoom In -s", {150, 0, 100, 50}},  {"Zoom Out", {200, 150, 0, 0}},
        {"Come In x", {150, 125, 100, 50}},
    };
    for (const auto& c : cases) {
        PictureCard card = PictureCard::WithEffect(c.effect);
        TFlashPicF& picture = card.driver.PicCompiler();
        picture.Load(0);
        EXPECT_EQ(picture.RestingBounds(), c.bounds) << c.effect;
    }
}

// The figures each effect must hand the writer on its first and last step.
struct StepCase {
    const char* effect;
    const char* operation;
    Numbers first;
    Numbers last;
};

// Names the case in test logs instead of dumping its bytes.
void PrintTo(const StepCase& testCase, std::ostream* out) { *out << testCase.effect; }

class PictureEffectSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PictureEffectSteps, PassesTheFiguresOfTheFormulas) {
    const StepCase& c = GetParam();
    PictureCard card = PictureCard::WithEffect(c.effect);
    card.MakeSwf();
    const auto numbers = card.pool->NumbersOf(c.operation);
    // Centred effects add one Translate before their steps, so the first step is the 31st call
    // from the end rather than the first call.
    ASSERT_GE(numbers.size(), 31u);
    EXPECT_EQ(numbers[numbers.size() - 31], c.first);
    EXPECT_EQ(numbers.back(), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PictureEffectSteps,
    ::testing::Values(StepCase{"Move Down", "Translate", {3000, 194}, {3000, 6000}},
                      StepCase{"Move Left", "Translate", {7742, 2500}, {0, 2500}},
                      StepCase{"Move Down r", "Translate", {-1742, -806}, {6000, 5000}},
                      StepCase{"Zoom In", "Scale", {2114, 2114}, {65536, 65536}},
                      StepCase{"Zoom Out", "Scale", {63422, 63422}, {0, 0}},
                      StepCase{"Zoom In Up", "Translate", {3000, 2984}, {3000, 2500}},
                      StepCase{"Zoom Out Up", "Translate", {3000, 2484}, {3000, 2000}},
                      StepCase{"Zoom In Left", "Translate", {2032, 2500}, {3000, 2500}},
                      StepCase{"Zoom Out Down r", "Translate", {3032, 2516}, {4000, 3000}},
                      StepCase{"Move Up -r", "Rotate", {761063}, {23592960}},
                      StepCase{"Come In x", "Scale", {2114, 65536}, {65536, 65536}},
                      StepCase{"Come Out y", "Scale", {65536, 63422}, {65536, 0}},
                      StepCase{"Come In xl", "Translate", {3968, 2500}, {3000, 2500}},
                      StepCase{"Come Out yb", "Translate", {3000, 2516}, {3000, 3000}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so Move Down r becomes
        // Move_Down_r.
        std::string name = info.param.effect;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(PictureEffects, CentredEffectsTranslateOnceBeforeTheFirstFrame) {
    // Each of these places the picture once, at frame 0, at its centred corner (150, 125) times
    // 20, and makes no further Translate.
    for (const char* effect : {"Zoom In", "Zoom Out -r", "Come In x", "Come Out y"}) {
        PictureCard card = PictureCard::WithEffect(effect);
        card.MakeSwf();
        const auto translations = card.pool->Of("Translate");
        ASSERT_EQ(translations.size(), 1u) << effect;
        EXPECT_EQ(translations[0].numbers, (Numbers{3000, 2500})) << effect;
        EXPECT_EQ(translations[0].frame, 0) << effect;
    }
}

TEST(PictureEffects, ShakeAddsDyingDrawsToTheMovingCoordinates) {
    PictureCard card = PictureCard::WithEffect("Move Up l -s");
    // Draws are taken x then y on each step and multiplied by 20 times the steps left: step 1 adds
    // 1 × 20 × 29 = 580 to x and 3 × 20 × 29 = 1740 to y, so by step 30 the shake is gone.
    card.random.draws = {4, 2, 1, 3};
    card.MakeSwf();
    const auto translations = Translations(*card.pool);
    // Step 0: both coordinates shake, x by 4 × 20 × 30 and y by 2 × 20 × 30.
    EXPECT_EQ(translations[0], (Numbers{7742 + 2400, 5806 + 1200}));
    EXPECT_EQ(translations[1], (Numbers{7484 + 580, 5613 + 1740}));
    // The random source is reseeded on each of the 31 steps, and with the shake at 0 on step 30
    // the last place matches the plain effect's.
    EXPECT_EQ(card.random.reseeds, 31);

    PictureCard plain = PictureCard::WithEffect("Move Up l");
    plain.MakeSwf();
    EXPECT_EQ(translations.back(), Translations(*plain.pool).back());
}

TEST(PictureEffects, ShakingPlainZoomRisesFromTheBottomAndShakesUpAndDown) {
    PictureCard card = PictureCard::WithEffect("Zoom In -s");
    card.random.draws = {1};
    card.MakeSwf();
    const auto translations = Translations(*card.pool);
    // The first Translate centres the picture; the 31 steps then rise as in Move Up, with only y
    // shaken, by 1 × 20 × 30 = 600 on step 0.
    ASSERT_EQ(translations.size(), 32u);
    EXPECT_EQ(translations[0], (Numbers{3000, 2500}));
    EXPECT_EQ(translations[1], (Numbers{3000, 5806 + 600}));
    EXPECT_EQ(translations[31], (Numbers{3000, 0}));
}

TEST(PictureEffects, AnimatedPictureRunsThirtyOneFramesWhateverItsEndFrame) {
    PictureFields fields;
    fields.effect = "Zoom In";
    fields.end = 15;
    PictureCard card(fields);
    card.MakeSwf();
    // The steps run from the start, 10, to 10 + 30 = 40, past the end frame of 15.
    EXPECT_EQ(card.pool->AddedFrames(kPicture).back(), 40);
    EXPECT_EQ(card.pool->RemovedFrames(kPicture).back(), 40);
}

TEST(PictureEffects, FadeCoversThePictureWithDarkeningBlack) {
    for (const char* effect : {"Fade In", "Fade Out"}) {
        PictureFields fields;
        fields.effect = effect;
        fields.start = 0;
        fields.end = 24;
        PictureCard card(fields);
        card.MakeSwf();
        EXPECT_THAT(card.pool->AddedFrames(kPicture), ElementsAre(0));
        EXPECT_THAT(card.pool->RemovedFrames(kPicture), ElementsAre(24));
        // The cover is the picture's own rectangle, 100 × 50 pixels at the corner in units of 20;
        // both effects expect the same rising fill.
        EXPECT_THAT(card.pool->NumbersOf("MakeRectangle"), ElementsAre(Numbers{0, 0, 2000, 1000}));
        std::vector<Numbers> fills;
        for (std::int64_t frame = 0; frame <= 24; ++frame)
            fills.push_back({0, 0, 0, 3 * frame});
        EXPECT_EQ(card.pool->NumbersOf("SetSolidFill"), fills);
        // A fresh cover is placed on each of the 25 frames and removed on every frame but the
        // first.
        EXPECT_EQ(card.pool->AddedFrames(kCover).size(), 25u);
        EXPECT_EQ(card.pool->RemovedFrames(kCover).size(), 24u);
        EXPECT_THAT(card.host.Reports(), IsEmpty());
    }
}

// A fade darkens from its own first frame, wherever it stands in the movie,
// and its cover stays once it is black.
TEST(PictureEffects, FadeDarkensFromItsFirstFrameToBlack) {
    const struct {
        std::int32_t start;
        std::int32_t end;
        std::int32_t lastCoverFrame;
    } cases[] = {{80, 100, 100}, {100, 400, 185}, {0, 85, 85}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        PictureFields fields;
        fields.effect = "Fade In";
        fields.start = c.start;
        fields.end = c.end;
        PictureCard card(fields);
        card.MakeSwf();
        std::vector<Numbers> fills;
        std::vector<std::int32_t> frames;
        for (std::int32_t frame = c.start; frame <= c.lastCoverFrame; ++frame) {
            fills.push_back({0, 0, 0, 3 * (frame - c.start)});
            frames.push_back(frame);
        }
        EXPECT_EQ(card.pool->NumbersOf("SetSolidFill"), fills);
        EXPECT_THAT(card.pool->AddedFrames(kCover), ElementsAreArray(frames));
        frames.erase(frames.begin());
        EXPECT_THAT(card.pool->RemovedFrames(kCover), ElementsAreArray(frames));
        // The picture itself still leaves at its own end frame, however long its cover lasted.
        EXPECT_THAT(card.pool->RemovedFrames(kPicture), ElementsAre(c.end));
        EXPECT_THAT(card.host.Reports(), IsEmpty());
    }
}

TEST(TFlashPic, MakesThePictureInItsRectangleAtDepthOne) {
    PictureFields fields;
    fields.x = 10;
    fields.y = 20;
    PictureCard card(fields);
    card.MakeSwf();
    const auto pictures = card.pool->Of("MakePicture");
    ASSERT_EQ(pictures.size(), 1u);
    // Left, top, right and bottom in units of 20, from (10, 20) to (110, 70) pixels, followed by
    // the picture's size in pixels.
    EXPECT_EQ(pictures[0].numbers, (Numbers{200, 400, 2200, 1400, 100, 50}));
    EXPECT_EQ(std::filesystem::path(pictures[0].text), card.folder.Path() / "Pic_1.jpg");
    EXPECT_THAT(card.pool->NumbersOf("SetDepth"), ElementsAre(Numbers{1}));
    EXPECT_THAT(card.pool->AddedFrames(kPicture), ElementsAre(10));
    // The default end frame, 34.
    EXPECT_THAT(card.pool->RemovedFrames(kPicture), ElementsAre(34));
}

TEST(TFlashPic, NegativeEndFrameLeavesThePictureOnToTheEnd) {
    PictureFields fields;
    fields.end = -2;
    PictureCard card(fields);
    card.MakeSwf();
    EXPECT_THAT(card.pool->AddedFrames(kPicture), ElementsAre(10));
    EXPECT_THAT(card.pool->RemovedFrames(kPicture), IsEmpty());
    // No removal is placed, and the last frame visited is the start frame, 10.
    EXPECT_THAT(card.pool->Of("GotoFrame").back().numbers, ElementsAre(10));
}

TEST(TFlashPic, GeneratesNothingWithoutAChosenPictureAKnownEffectOrItsFile) {
    PictureFields noContent;
    noContent.content = "";
    PictureFields wrongCase;
    wrongCase.effect = "move up";
    PictureFields renamed;
    renamed.name = "Pic_2";
    // Lowercase move up is no known effect, and a Pic_2 object finds no Pic_2.jpg because the file
    // follows the object's name; none of the three makes a picture or a report.
    for (const PictureFields& fields : {noContent, wrongCase, renamed}) {
        PictureCard card(fields);
        card.MakeSwf();
        EXPECT_THAT(card.pool->Of("MakePicture"), IsEmpty()) << fields.name << fields.effect;
        EXPECT_THAT(card.host.Reports(), IsEmpty());
    }
}

TEST(TFlashPic, OverflowingSizeIsReportedAndGenerationGoesOn) {
    PictureFields huge;
    // 2000000000 pixels at 20 units each lie beyond the 32-bit range; a sound object follows, so
    // the run has more to do after the report.
    huge.width = 2000000000;
    const std::string objects = PictureXml(huge) + SoundXml({.content = ""});
    CompiledCard card(CardXml(objects, 400, 300));
    card.AddMediaFile("Pic_1.jpg", TemplatePicture());
    card.MakeSwf();
    ASSERT_EQ(card.host.Reports().size(), 1u);
    EXPECT_EQ(card.host.Reports()[0].objectName, "Pic_1");
    EXPECT_EQ(card.host.Reports()[0].message, TFlashPic::kErrorMessage);
    EXPECT_EQ(card.pool->Of("WriteMovie").size(), 1u);
}

// Whatever a picture file holds is embedded in a movie that is then shared,
// so only a whole JPEG from inside the card's folder gets that far; any
// other file is left out with a message, and nothing waits or fills memory.
TEST(TFlashPic, FilesThatAreNoPictureOfTheCardAreLeftOutWithAMessage) {
    const std::string picture = TemplatePicture();
    // A frame header stating 60000 x 60000 pixels, the rest as it is.
    std::string huge = picture;
    const std::size_t frameHeader = huge.find("\xFF\xC0");
    huge.replace(frameHeader + 5, 4, "\xEA\x60\xEA\x60");
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    } cases[] = {
        {"link to a system file",
         [](const auto& file) { std::filesystem::create_symlink("/etc/passwd", file); },
         "leads out of the card's folder"},
        {"link to a picture elsewhere",
         [&](const auto& file) {
             // A whole JPEG one folder above the card's, so only its place is wrong.
             const auto elsewhere = file.parent_path().parent_path() / "elsewhere.jpg";
             std::ofstream(elsewhere, std::ios::binary) << picture;
             std::filesystem::create_symlink(elsewhere, file);
         },
         "leads out of the card's folder"},
        {"PNG", [](const auto& file) { std::ofstream(file) << "\x89PNG\r\n\x1a\n"; },
         "is not a JPEG picture"},
        {"garbage", [](const auto& file) { std::ofstream(file) << "\xFF\xD8garbage"; }, "damaged"},
        {"truncated",
         [&](const auto& file) {
             // Only the first 1000 bytes of a good picture.
             std::ofstream(file, std::ios::binary) << picture.substr(0, 1000);
         },
         "cut short"},
        {"60000 x 60000", [&](const auto& file) { std::ofstream(file, std::ios::binary) << huge; },
         "60000 x 60000 pixels is larger than"},
        {"fifo", [](const auto& file) { ::mkfifo(file.c_str(), 0600); }, "not a regular file"},
        {"folder", [](const auto& file) { std::filesystem::create_directory(file); },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        // There is no AddMediaFile here: each case makes Pic_1.jpg itself.
        CompiledCard card(CardXml(PictureXml({}), 400, 300));
        c.make(card.folder.Path() / "Pic_1.jpg");
        card.MakeSwf();
        EXPECT_THAT(card.pool->Of("MakePicture"), IsEmpty()) << c.name;
        ASSERT_EQ(card.host.Reports().size(), 1u) << c.name;
        EXPECT_EQ(card.host.Reports()[0].message, TFlashPic::kErrorMessage) << c.name;
        EXPECT_THAT(card.host.Reports()[0].reason, HasSubstr(c.reason)) << c.name;
        // Every bad file gives one report with the shared message and its own reason, and the
        // movie is still written once.
        EXPECT_EQ(card.pool->Of("WriteMovie").size(), 1u) << c.name;
    }
}

TEST(TFlashPic, UnsafeObjectNamesNeverReachOutsideTheDocumentFolder) {
    // Relative, absolute, bare parent and nested names all stay in the card's folder, and none is
    // trimmed down to a name that finds escape.jpg.
    for (const char* name : {"../escape", "/etc/passwd", "..", "a/b"}) {
        PictureFields fields;
        fields.name = name;
        PictureCard card(fields);
        card.AddMediaFile("escape.jpg");
        card.driver.PicCompiler().Load(0);
        const std::filesystem::path file = card.driver.PicCompiler().PictureFile();
        EXPECT_EQ(file.parent_path(), card.folder.Path()) << name;
        EXPECT_NE(file.filename(), "escape.jpg") << name;
    }
}

} // namespace
} // namespace generation_test
