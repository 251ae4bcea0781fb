// Cards compiled by the writer itself, decoded again: every placement of the
// movie must be where the writer calls put it, on the frame they chose.
#include "GenerationTest_support.h"

#include "editor/generation/PictureEffect.h"
#include "editor/generation/QuillotPool.h"

#include "viewer/swf/Movie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>

namespace generation_test {
namespace {

// The template folder supplies the picture copied into test cards and the template cards compiled
// by TemplatesCompileToTheirCards.
const std::filesystem::path TemplateFolder = std::filesystem::path(JOYVANE_BIN_DIR) / "template";

// A card compiled into a real movie file and read back.
struct WrittenCard {
    // Members are built in declaration order, so the folder exists before the document is placed
    // on its work subfolder, and random and host exist before the constructor body hands them to
    // the driver.
    explicit WrittenCard(const std::filesystem::path& cardFile) : document(folder.Path() / "work") {
        document.Open(cardFile);
        TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
        // The driver uses a QuillotPool, so the real writer produces movie.swf, which is then read
        // back into movie.
        driver.MakeSwf(folder.Path() / "movie.swf");
        movie = swf::ReadMovieFile(folder.Path() / "movie.swf");
    }

    // Declared first, so it is destroyed last, after the document that works inside it.
    TestFolder folder;
    CardDocument document;
    ScriptedRandom random;
    HeadlessHost host;
    swf::Movie movie;
};

// What a placement must look like after the transform calls made before it.
struct Expected {
    // Scales are 16.16 fixed point, so 65536 means 1; rotation is in 1/65536 degree, which is why
    // the angle check divides it by 65536 before turning it into radians.
    double scaleX = 65536, scaleY = 65536, rotation = 0, x = 0, y = 0;
};

// Replays the recorded calls in order while keeping each object's current transform. A Make call
// resets it, and Scale, Rotate and Translate overwrite their part rather than adding to it. Each
// AddObject copies the transform under the frame that was current then, so every frame lists its
// placements in call order.
std::map<std::int32_t, std::vector<Expected>> ExpectedPlacements(const RecordingPool& pool) {
    std::map<int, Expected> state;
    std::map<std::int32_t, std::vector<Expected>> placements;
    for (const RecordedCall& call : pool.calls) {
        Expected& object = state[call.object];
        // rfind at 0 is a prefix test, so MakeRectangle, MakePicture, MakeText and every other
        // Make call reset the transform.
        if (call.operation.rfind("Make", 0) == 0)
            object = Expected{};
        else if (call.operation == "Scale")
            object.scaleX = call.numbers[0], object.scaleY = call.numbers[1];
        else if (call.operation == "Rotate")
            object.rotation = call.numbers[0];
        else if (call.operation == "Translate")
            object.x = call.numbers[0], object.y = call.numbers[1];
        else if (call.operation == "AddObject")
            placements[call.frame].push_back(object);
    }
    return placements;
}

std::int32_t LastFrameUsed(const RecordingPool& pool) {
    // Only additions and removals count; a GotoFrame past the last of them does not lengthen the
    // expected movie.
    std::int32_t last = 0;
    for (const RecordedCall& call : pool.calls)
        if (call.operation == "AddObject" || call.operation == "RemoveObject")
            last = std::max(last, call.frame);
    return last;
}

// Shapes turn and scale about the centre of their bounds. (A text's bounds
// reach above its em square, so its centre is not theirs.)
std::map<std::uint16_t, swf::Rect> ShapeBounds(const swf::Movie& movie) {
    std::map<std::uint16_t, swf::Rect> bounds;
    // Only DefineShape3 characters get bounds here, so placements of other characters, such as
    // texts, skip the centre check.
    for (const auto* shape : swf::RecordsOf<swf::DefineShape3>(movie))
        bounds[shape->shapeId] = shape->bounds;
    return bounds;
}

// The placements in the movie agree with the writer calls in number, frame,
// scale, turn and, for shapes, where they put the centre.
void ExpectMovieMatchesCalls(const swf::Movie& movie, const RecordingPool& pool) {
    // Frames count from 0, so a last add or remove at frame 9 means a movie of 10 frames.
    EXPECT_EQ(movie.header.frameCount, LastFrameUsed(pool) + 1);
    const auto expected = ExpectedPlacements(pool);
    const auto bounds = ShapeBounds(movie);
    const auto frames = swf::TagsByFrame(movie);
    // In each frame the PlaceObject2 tags, taken in tag order, must pair one for one with the
    // expected placements in call order.
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        std::vector<const swf::PlaceObject2*> placed;
        for (const swf::Tag* tag : frames[frame])
            if (const auto* place = swf::As<swf::PlaceObject2>(*tag))
                placed.push_back(place);
        const auto found = expected.find(static_cast<std::int32_t>(frame));
        const std::size_t wanted = found == expected.end() ? 0 : found->second.size();
        // ASSERT ends the test here because the loop below indexes placed by the expected count.
        ASSERT_EQ(placed.size(), wanted) << "frame " << frame;
        for (std::size_t index = 0; index < wanted; ++index) {
            const Expected& e = found->second[index];
            const swf::PlaceObject2& place = *placed[index];
            ASSERT_TRUE(place.characterId) << "frame " << frame;
            // An untransformed object is placed without a matrix.
            const swf::Matrix m = place.matrix.value_or(swf::Matrix{});
            // A missing scale or rotate-skew part means identity: a and d are 65536, b and c are
            // 0.
            const auto [a, d] = m.scale.value_or(std::pair{65536, 65536});
            const auto [b, c] = m.rotateSkew.value_or(std::pair{0, 0});
            // The length of each matrix column is the magnitude of the scale whatever the turn, so
            // scale 65536 turned 90 degrees gives a 0 and b 65536, whose hypot is still 65536; a
            // tolerance of 2 absorbs fixed-point rounding.
            EXPECT_NEAR(std::hypot(a, b), std::abs(e.scaleX), 2) << "frame " << frame;
            EXPECT_NEAR(std::hypot(c, d), std::abs(e.scaleY), 2) << "frame " << frame;
            // A negative horizontal scale flips the object and changes the angle atan2 reads, so
            // the turn is checked only when scaleX is positive.
            if (e.scaleX > 0) {
                // remainder by 2 pi folds the difference into -pi to pi, so 359 degrees against -1
                // degree still compares as 0.
                const double turn =
                    std::remainder(std::atan2(b, a) - e.rotation / 65536.0 * std::numbers::pi / 180,
                                   2 * std::numbers::pi);
                EXPECT_NEAR(turn, 0, 1e-3) << "frame " << frame;
            }
            const auto shape = bounds.find(*place.characterId);
            if (shape == bounds.end())
                continue;
            const swf::Rect& r = shape->second;
            // The shape's centre, mapped through the matrix, must land at the untransformed centre
            // plus the expected translation, which holds only if turning and scaling pivot on the
            // centre.
            const double centreX = (r.xmin + r.xmax) / 2.0, centreY = (r.ymin + r.ymax) / 2.0;
            EXPECT_NEAR((a * centreX + c * centreY) / 65536 + m.translateX, centreX + e.x, 3)
                << "frame " << frame;
            EXPECT_NEAR((b * centreX + d * centreY) / 65536 + m.translateY, centreY + e.y, 3)
                << "frame " << frame;
        }
    }
}

// Writes the card with the template's picture as its media, compiles it both
// into a recording and into a movie, and compares the two.
void ExpectCardCompilesAsCalled(const std::string& cardXml) {
    CompiledCard recorded(cardXml);
    // The picture must be beside the card before either compilation reads it.
    std::filesystem::copy_file(TemplateFolder / "Pic_1.jpg", recorded.folder.Path() / "Pic_1.jpg");
    recorded.MakeSwf();
    // Any report from the recording run fails the test and shows the first report's message.
    ASSERT_TRUE(recorded.host.Reports().empty()) << recorded.host.Reports()[0].message;
    // The same saved card file is compiled a second time with the real writer, and its movie is
    // compared with the recorded calls.
    WrittenCard written(recorded.cardFile);
    ExpectMovieMatchesCalls(written.movie, *recorded.pool);
}

std::vector<std::string> PictureEffectNames() {
    std::vector<std::string> names;
    for (const PictureEffect& effect : PictureEffects())
        names.push_back(effect.name);
    return names;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // Test names may hold only letters, digits and underscores, so "-- None --" becomes
    // "___None___"; appending the index keeps two names that map to the same text distinct.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + "_" + std::to_string(info.index);
}

class PictureEffectMovie : public ::testing::TestWithParam<std::string> {};

TEST_P(PictureEffectMovie, PlacesThePictureAsCalled) {
    PictureFields fields;
    fields.effect = GetParam();
    // A nonzero offset makes the translation check compare real values on a 400 by 300 stage.
    fields.x = 20;
    fields.y = 10;
    ExpectCardCompilesAsCalled(CardXml(PictureXml(fields), 400, 300));
}

INSTANTIATE_TEST_SUITE_P(AllEffects, PictureEffectMovie, ::testing::ValuesIn(PictureEffectNames()),
                         TestName);

class TextEffectMovie : public ::testing::TestWithParam<std::string> {};

TEST_P(TextEffectMovie, PlacesTheTextAsCalled) {
    TextFields fields;
    fields.effect = GetParam();
    fields.content = "Joy!";
    fields.start = 3;
    fields.rotate = 1;
    fields.shock = 5;
    ExpectCardCompilesAsCalled(CardXml(TextXml(fields)));
}

// Each effect name, as a card stores it, becomes one test case.
INSTANTIATE_TEST_SUITE_P(AllEffects, TextEffectMovie,
                         ::testing::Values("-- None --", "Fade In", "Fade Out", "Radiation",
                                           "Rotate", "Move", "Come In", "Come Out", "Kerning",
                                           "Rainbow", "Roll In", "Sin", "Heart Beat"),
                         TestName);

TEST(EndToEnd, PicturesStackInDocumentOrderBehindTexts) {
    PictureFields second;
    second.name = "Pic_2";
    // Both pictures start at frame 10 by default, as the text does here, so frame 10 holds all
    // three placements.
    CompiledCard card(CardXml(TextXml({.start = 10}) + PictureXml({}) + PictureXml(second)));
    for (const char* name : {"Pic_1.jpg", "Pic_2.jpg"})
        std::filesystem::copy_file(TemplateFolder / "Pic_1.jpg", card.folder.Path() / name);
    WrittenCard written(card.cardFile);
    std::vector<std::uint16_t> depths;
    const auto frames = swf::TagsByFrame(written.movie);
    for (const swf::Tag* tag : frames.at(10))
        if (const auto* place = swf::As<swf::PlaceObject2>(*tag))
            depths.push_back(place->depth);
    // The text is compiled first, then the two pictures.
    ASSERT_EQ(depths.size(), 3u);
    // A greater depth draws in front: the text, compiled first, is frontmost, and the second
    // picture lies above the first.
    EXPECT_GT(depths[0], depths[2]);
    EXPECT_GT(depths[2], depths[1]);
}

TEST(EndToEnd, TemplatesCompileToTheirCards) {
    WrittenCard blank(TemplateFolder / "blank.jvd");
    EXPECT_EQ(blank.movie.header.frameCount, 1);
    // At 20 twips per pixel, 7800 by 6400 twips is a stage of 390 by 320 pixels.
    EXPECT_EQ(blank.movie.header.frameRect.xmax, 7800);
    EXPECT_EQ(blank.movie.header.frameRect.ymax, 6400);
    // The frame rate is 8.8 fixed point, so 15 << 8 means 15 frames per second.
    EXPECT_EQ(blank.movie.header.frameRate, 15 << 8);
    const auto background = swf::RecordsOf<swf::SetBackgroundColor>(blank.movie);
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0]->color, (swf::Rgb{255, 255, 255}));

    WrittenCard birthday(TemplateFolder / "normal.jvd");
    EXPECT_TRUE(birthday.host.Reports().empty());
    // "with love" comes last, from frame 90 for 25 frames.
    EXPECT_EQ(birthday.movie.header.frameCount, 115);
    // The birthday template embeds one picture and one sound and defines more than 15 texts.
    EXPECT_EQ(swf::RecordsOf<swf::DefineBitsJpeg2>(birthday.movie).size(), 1u);
    EXPECT_EQ(swf::RecordsOf<swf::StartSound>(birthday.movie).size(), 1u);
    EXPECT_GT(swf::RecordsOf<swf::DefineText2>(birthday.movie).size(), 15u);
}

// The media library is the folder the editor's open dialogs offer first, so
// each of its files must go into a card as it is: a picture the JPEG check
// passes, a sound the writer reads.
TEST(EndToEnd, EveryLibraryFileGoesIntoACard) {
    // Each kind maps a library file's extension to the object that uses it, the name the file is
    // copied under beside the card, and a count of what the movie embedded.
    const struct Kind {
        std::string extension;
        std::string objectXml;
        std::string mediaFile;
        std::size_t (*embedded)(const swf::Movie&);
    } kinds[] = {
        {".jpg", PictureXml({}), "Pic_1.jpg",
         [](const swf::Movie& movie) {
             return swf::RecordsOf<swf::DefineBitsJpeg2>(movie).size();
         }},
        {".wav", SoundXml({}), "Sound_1.wav",
         [](const swf::Movie& movie) { return swf::RecordsOf<swf::DefineSound>(movie).size(); }},
    };
    std::map<std::string, int> found;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(JOYVANE_BIN_DIR) / "library")) {
        const std::filesystem::path& file = entry.path();
        SCOPED_TRACE(file.filename().string());
        const auto kind = std::ranges::find(kinds, file.extension().string(), &Kind::extension);
        // A file of any other extension fails the test, so the library may hold only JPEG and WAV
        // files.
        ASSERT_TRUE(kind != std::end(kinds)) << "neither a picture nor a sound";
        // Each file gets a fresh folder, so no media from an earlier file is picked up.
        TestFolder folder;
        std::ofstream(folder.Path() / "card.jvd") << CardXml(kind->objectXml);
        std::filesystem::copy_file(file, folder.Path() / kind->mediaFile);
        WrittenCard card(folder.Path() / "card.jvd");
        for (const HeadlessHost::Report& report : card.host.Reports())
            ADD_FAILURE() << report.message << " " << report.reason;
        EXPECT_EQ(kind->embedded(card.movie), 1u);
        ++found[kind->extension];
    }
    // The minimum counts keep an empty or thinned library folder from passing with nothing
    // checked.
    EXPECT_GE(found[".jpg"], 6);
    EXPECT_GE(found[".wav"], 3);
}

TEST(EndToEnd, AGenerationAfterAnAbortedOneHoldsOnlyItsOwnFrames) {
    TestFolder folder;
    const std::filesystem::path cardFile = folder.Path() / "card.jvd";
    // An alpha of 300 does not fit a byte argument, so the first generation throws part-way
    // through a text that starts at frame 50.
    std::ofstream(cardFile) << CardXml(TextXml({.start = 50, .alpha = 300}));
    CardDocument document(folder.Path());
    document.Open(cardFile);
    ScriptedRandom random;
    HeadlessHost host;
    TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
    EXPECT_THROW(driver.MakeSwf(folder.Path() / "movie.swf"), std::runtime_error);
    // Entry 0 of the document's objects is removed before the second generation, and its movie
    // must have 1 frame, so none of the aborted run's frames up to 50 remain.
    document.Movie().Obj().Delete(0);
    driver.MakeSwf(folder.Path() / "movie.swf");
    EXPECT_EQ(swf::ReadMovieFile(folder.Path() / "movie.swf").header.frameCount, 1);
}

// A generation that fails half-way has drawn identifiers for what it defined;
// the next movie numbers its characters from 1 all the same, so failed
// generations never push a card that fits past the identifiers a movie has.
TEST(EndToEnd, AGenerationAfterAnAbortedOneNumbersItsCharactersAfresh) {
    TestFolder folder;
    const std::filesystem::path failing = folder.Path() / "failing.jvd";
    const std::filesystem::path fitting = folder.Path() / "fitting.jvd";
    std::ofstream(failing) << CardXml(TextXml({.alpha = 300}));
    std::ofstream(fitting) << CardXml(TextXml({}));
    // One document and one driver serve all four generations, so the font identifier is checked
    // after state could have carried over.
    CardDocument document(folder.Path() / "work");
    ScriptedRandom random;
    HeadlessHost host;
    TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
    document.Open(failing);
    // The failing card is generated three times, each attempt throwing, before the fitting card is
    // opened into the same document.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THROW(driver.MakeSwf(folder.Path() / "movie.swf"), std::runtime_error);
    document.Open(fitting);
    driver.MakeSwf(folder.Path() / "movie.swf");
    const swf::Movie movie = swf::ReadMovieFile(folder.Path() / "movie.swf");
    const auto fonts = swf::RecordsOf<swf::DefineFont>(movie);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.front()->fontId, 1);
}

} // namespace
} // namespace generation_test
