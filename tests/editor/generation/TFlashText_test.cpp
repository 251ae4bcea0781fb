/*
 * Checks the text-effect compiler by building a card that holds one text from TextFields,
 * generating its movie, and reading back the writer calls recorded in the card's pool: their
 * operations, objects, frames, texts and numbers. Helpers narrow those recordings: FirstNumbers
 * takes one argument from every call of an operation, and Range builds the expected inclusive
 * frame lists. A parameterised suite checks the per-frame values of one field over a ten-frame
 * plain run. Most tests call MakeSwf, while two drive the text compiler directly through Load(0)
 * or Compile(0).
 */
#include "GenerationTest_support.h"

#include "editor/document/ConversionError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace generation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Numbers = std::vector<std::int64_t>;

// Object number the writer records for the text; in the setup calls the text is made as object 4
// and the font as object 3.
constexpr int kText = 4;

struct TextCard : CompiledCard {
    // Wraps the fields in text XML and then card XML and compiles them, so each card holds just
    // this one text.
    explicit TextCard(const TextFields& fields) : CompiledCard(CardXml(TextXml(fields))) {}
};

TextFields WithEffect(const std::string& effect) {
    TextFields fields;
    fields.effect = effect;
    return fields;
}

// Inclusive at both ends, so Range(10, 19) holds ten frames; a first frame beyond the last gives
// an empty list.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> frames;
    for (std::int32_t frame = first; frame <= last; ++frame)
        frames.push_back(frame);
    return frames;
}

// The first number of every call of `operation`.
Numbers FirstNumbers(const RecordingPool& pool, const std::string& operation, std::size_t at = 0) {
    Numbers numbers;
    // call.at throws rather than reading past the end when a call has fewer numbers than `at`
    // needs.
    for (const Numbers& call : pool.NumbersOf(operation))
        numbers.push_back(call.at(at));
    return numbers;
}

TEST(TFlashText, ScalesByTheFontSizeAndStartsAtItsPosition) {
    // The scale number is k in units of 1/65536, with k = size × 28 / 1024: at 18 pt that is
    // 0.4921875 × 65536 = 32256, and 36 pt doubles it to 64512; x and y get the same value.
    for (const auto& [size, scale] : {std::pair{"18", 32256}, std::pair{"36", 64512}}) {
        TextFields fields;
        fields.fontSize = size;
        TextCard card(fields);
        card.MakeSwf();
        EXPECT_THAT(card.pool->NumbersOf("Scale"), ::testing::Each(Numbers{scale, scale}));
    }
    // With k ≈ 0.492, "Hi" is about 492 twips wide, so centring it in its 1000-unit box moves x in
    // by 254 from 1000, giving 746.
    TextCard card({});
    card.MakeSwf();
    // x = 50 × 20 − (1000 − 1000 k) / 2 for the 1000 units of "Hi"; y = 1100 − 260.
    EXPECT_EQ(card.pool->NumbersOf("Translate").front(), (Numbers{746, 840}));
}

// The box the editor outlines while the text is dragged: at 18 pt a glyph
// unit is 18 × 28 / 1024 twips, so "Hi" (1000 units) is 24.6 pixels wide and
// an em 25.2 pixels high, from 5 pixels below the text's position.
TEST(TFlashText, RestingBoundsAreTheLineAtItsFontSize) {
    TextCard card({});
    TFlashTextF& text = card.driver.TextCompiler();
    // Load prepares item 0 without generating a movie, which is all RestingBounds needs.
    text.Load(0);
    const StageBounds bounds = text.RestingBounds();
    EXPECT_DOUBLE_EQ(bounds.x, 50);
    EXPECT_DOUBLE_EQ(bounds.y, 55);
    // 1000 × 18 × 28 / 1024 is about 492 twips, which at 20 twips a pixel is about 24.6 pixels;
    // the height is one em, 504 twips or 25.2 pixels.
    EXPECT_DOUBLE_EQ(bounds.width, 1000 * 18 * 28 / 1024.0 / 20);
    EXPECT_DOUBLE_EQ(bounds.height, 18 * 28 / 20.0);
}

TEST(TFlashText, WholeStringIsOneGlyphShownAsTheLetterA) {
    TextCard card({});
    card.MakeSwf();
    std::vector<std::string> setup;
    // Keeps only frame-0 calls on real objects, leaving out frame changes and scale calls, so the
    // first five are the font and text setup in their order.
    for (const RecordedCall& call : card.pool->calls)
        if (call.operation != "GotoFrame" && call.frame == 0 && call.object != 0 &&
            call.operation != "Scale")
            setup.push_back(call.operation + " " + std::to_string(call.object) + " " + call.text);
    // The whole string "Hi" becomes one glyph of font 3, and text 4 shows it through the one
    // letter "A", whose code 65 AddGlyph receives.
    EXPECT_THAT(std::vector(setup.begin(), setup.begin() + 5),
                ElementsAre("MakeFont 3 DejaVu Sans", "AddGlyph 3 Hi", "MakeText 4 A",
                            "SetDepth 4 ", "GetTextWidth 3 Hi"));
    EXPECT_THAT(card.pool->NumbersOf("AddGlyph"), ElementsAre(Numbers{65}));
}

TEST(TFlashText, PerCharacterGlyphsAreLaidEdgeToEdge) {
    TextFields fields = WithEffect("Come In");
    fields.content = "Hé";
    TextCard card(fields);
    // Compile(0) runs only this text's compiler, so the pool holds only its calls.
    card.driver.TextCompiler().Compile(0);
    // In per-character mode each character gets its own glyph, numbered from 1, and each text
    // shows the single byte of that number.
    EXPECT_THAT(card.pool->NumbersOf("AddGlyph"), ElementsAre(Numbers{1}, Numbers{2}));
    const auto texts = card.pool->Of("MakeText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "\x01");
    EXPECT_EQ(texts[1].text, "\x02");
    const auto& units = card.driver.TextCompiler().Glyphs().Units();
    ASSERT_EQ(units.size(), 2u);
    // "é" takes two bytes in UTF-8 but remains one unit.
    EXPECT_EQ(units[1].CharText, "é");
    // Each unit starts where the one before it ends, and the total width is 1000, as it is for the
    // whole string.
    EXPECT_EQ(units[1].CharLeft, units[0].CharWidth);
    EXPECT_EQ(card.driver.TextCompiler().Glyphs().TextWidth(), 1000);
}

TEST(TFlashText, GeneratesNothingForEmptyOverlongOrUnknownTexts) {
    TextFields empty;
    empty.content = "";
    TextFields overlong;
    overlong.content = std::string(128, 'x');
    TextFields pictureEffect = WithEffect("Zoom In");
    TextFields wrongCase = WithEffect("fade in");
    // Each of these compiles to nothing, not even a font: empty content, 128 characters, an effect
    // meant for pictures, and an effect name in the wrong case.
    for (const TextFields& fields : {empty, overlong, pictureEffect, wrongCase}) {
        TextCard card(fields);
        card.MakeSwf();
        EXPECT_THAT(card.pool->Of("MakeFont"), IsEmpty()) << fields.effect;
    }
    // At 127 characters the text is still accepted and gives the ten placements of a plain run.
    TextFields longest;
    longest.content = std::string(127, 'x');
    TextCard card(longest);
    card.MakeSwf();
    EXPECT_EQ(card.pool->Of("AddObject").size(), 10u);
}

TEST(TFlashText, ColourComesFromTheFontColour) {
    // The number's lowest byte becomes the first fill component, so decimal 255 and hexadecimal
    // $FF0000 land at opposite ends; the fourth number is an opacity of 255 in both cases.
    for (const auto& [colour, expected] : {std::pair{"255", Numbers{255, 0, 0, 255}},
                                           std::pair{"$FF0000", Numbers{0, 0, 255, 255}}}) {
        TextFields fields;
        fields.fontColor = colour;
        TextCard card(fields);
        card.MakeSwf();
        EXPECT_EQ(card.pool->NumbersOf("SetSolidFill").front(), expected) << colour;
    }
}

TEST(TFlashText, PlainEffectRunsItsSpeedAndTakesTheLastPlacementAway) {
    TextFields fields;
    fields.start = 10;
    fields.speed = 0; // counts as 9
    TextCard card(fields);
    card.MakeSwf();
    // Speed 9 gives ten frames, here 10 to 19.
    EXPECT_THAT(card.pool->AddedFrames(kText), ElementsAreArray(Range(10, 19)));
    // Each of frames 11 to 19 removes the earlier placement, and a second removal at frame 19
    // takes the last placement away, so there are ten removals.
    std::vector<std::int32_t> removed = Range(11, 19);
    removed.push_back(19);
    EXPECT_THAT(card.pool->RemovedFrames(kText), ElementsAreArray(removed));
}

// Each parameter's run of writer arguments over a ten-frame plain effect.
struct ParameterCase {
    const char* name;
    TextFields fields;
    const char* operation;
    // Index into each call's numbers, such as 1 for the y of Translate or 3 for the opacity of
    // SetSolidFill.
    std::size_t argument;
    Numbers expected;
};

// Names the case in test logs instead of dumping its bytes.
void PrintTo(const ParameterCase& testCase, std::ostream* out) { *out << testCase.name; }

// Runs the single test below once for each ParameterCase.
class TextParameters : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(TextParameters, GiveTheirFormulasValues) {
    const ParameterCase& c = GetParam();
    TextCard card(c.fields);
    card.MakeSwf();
    EXPECT_EQ(FirstNumbers(*card.pool, c.operation, c.argument), c.expected);
}

// Sets the one field named by the member pointer and leaves every other field at its default.
TextFields Parameter(std::int32_t TextFields::*field, std::int32_t value) {
    TextFields fields;
    fields.*field = value;
    return fields;
}

// Worked values: scale 1 grows in tenths of k, 32256 / 10 rounding to 3226, until it reaches k;
// scale −1 falls from 1.9 k to k; rotate 1 turns 36 degrees a frame in 1/65536 units, 2359296 = 36
// × 65536, reaching 360 at frame 10; shock 10 moves y down 20 twips a frame from 840; alpha 100
// raises the opacity by 10 each frame.
INSTANTIATE_TEST_SUITE_P(
    Frames, TextParameters,
    ::testing::Values(
        ParameterCase{"Growing",
                      Parameter(&TextFields::scale, 1),
                      "Scale",
                      0,
                      {3226, 6451, 9677, 12902, 16128, 19354, 22579, 25805, 29030, 32256}},
        ParameterCase{"Shrinking",
                      Parameter(&TextFields::scale, -1),
                      "Scale",
                      0,
                      {61286, 58061, 54835, 51610, 48384, 45158, 41933, 38707, 35482, 32256}},
        ParameterCase{"Turning",
                      Parameter(&TextFields::rotate, 1),
                      "Rotate",
                      0,
                      {2359296, 4718592, 7077888, 9437184, 11796480, 14155776, 16515072, 18874368,
                       21233664, 23592960}},
        ParameterCase{"Drifting",
                      Parameter(&TextFields::shock, 10),
                      "Translate",
                      1,
                      {860, 880, 900, 920, 940, 960, 980, 1000, 1020, 1040}},
        ParameterCase{"FadingIn",
                      Parameter(&TextFields::alpha, 100),
                      "SetSolidFill",
                      3,
                      {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TFlashText, FadeOutFallsToTransparent) {
    TextCard card(WithEffect("Fade Out"));
    card.MakeSwf();
    // Fade Out spans 25 frames with opacity 255 × (1 − i / 25) rounded: 244.8 gives 245, 234.6
    // gives 235, 224.4 gives 224, frame 24 gives 10.2, and the last frame gives 0.
    const Numbers opacities = FirstNumbers(*card.pool, "SetSolidFill", 3);
    ASSERT_EQ(opacities.size(), 25u);
    EXPECT_THAT(Numbers(opacities.begin(), opacities.begin() + 3), ElementsAre(245, 235, 224));
    EXPECT_THAT(Numbers(opacities.end() - 2, opacities.end()), ElementsAre(10, 0));
}

TEST(TFlashText, RandomColourChangesEveryColourSteps) {
    TextFields every3 = Parameter(&TextFields::color, 3);
    TextCard card(every3);
    // Each reseed takes three draws in turn as the fill's first three components.
    card.random.draws = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    card.MakeSwf();
    // With colour 3 over a ten-frame run, new colours come at frames 2, 5 and 8 after the font
    // colour at frame 0, which gives three reseeds and four fills.
    EXPECT_EQ(card.random.reseeds, 3);
    const auto fills = card.pool->Of("SetSolidFill");
    ASSERT_EQ(fills.size(), 4u);
    const std::pair<std::int32_t, Numbers> expected[] = {
        {0, {0, 0, 255, 255}}, {2, {1, 2, 3, 255}}, {5, {4, 5, 6, 255}}, {8, {7, 8, 9, 255}}};
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_EQ(fills[index].frame, expected[index].first);
        EXPECT_EQ(fills[index].numbers, expected[index].second);
    }

    TextFields beyondRun = WithEffect("Fade In");
    // A colour step of 50 is longer than the 25-frame Fade In run, so only one reseed happens.
    beyondRun.color = 50;
    TextCard capped(beyondRun);
    capped.MakeSwf();
    EXPECT_EQ(capped.random.reseeds, 1);
}

TEST(TFlashText, AnUnchangedFillIsGivenOncePerCharacter) {
    TextFields fields = WithEffect("Sin");
    fields.content = "abc";
    TextCard card(fields);
    card.MakeSwf();
    // The fill never changes during Sin, so each of the three characters sets it once while being
    // placed on all 241 frames.
    EXPECT_EQ(card.pool->Of("SetSolidFill").size(), 3u);
    EXPECT_EQ(card.pool->Of("AddObject").size(), 3u * 241u);
}

TEST(TFlashText, FadeInAtFrame40PlacesOncePerFrame) {
    TextFields fields = WithEffect("Fade In");
    fields.start = 40;
    TextCard card(fields);
    card.MakeSwf();
    // Fade In spans 25 frames, 40 to 64, and every one of them has a removal.
    EXPECT_THAT(card.pool->AddedFrames(kText), ElementsAreArray(Range(40, 64)));
    EXPECT_EQ(card.pool->RemovedFrames(kText).size(), 25u);
}

TEST(TFlashText, ComeInStaggersCharactersByAQuarterRun) {
    TextFields fields = WithEffect("Come In");
    fields.content = "abc";
    TextCard card(fields);
    card.MakeSwf();
    // Three characters of 25 placements each. Each character starts a quarter of 25, rounded down
    // to 6, after the one before it, so the starts are 0, 6 and 12. The third character's frames
    // do not advance one at a time, since 14 appears twice. The 72 removals are 24 per character.
    const auto added = card.pool->AddedFrames(kText);
    ASSERT_EQ(added.size(), 75u);
    EXPECT_EQ(added[0], 0);
    EXPECT_EQ(added[25], 6);
    EXPECT_THAT(std::vector(added.begin() + 50, added.begin() + 54), ElementsAre(12, 14, 14, 16));
    EXPECT_EQ(card.pool->RemovedFrames(kText).size(), 72u);
}

TEST(TFlashText, HeartBeatGrowsThenShrinksEachCharacter) {
    TextFields fields = WithEffect("Heart Beat");
    fields.content = "a";
    fields.start = 5;
    TextCard card(fields);
    card.MakeSwf();
    // Two runs of 13 frames that share frame 17: the text grows from 5 to 17 and shrinks from 17
    // to 29.
    std::vector<std::int32_t> added = Range(5, 17);
    const std::vector<std::int32_t> second = Range(17, 29);
    added.insert(added.end(), second.begin(), second.end());
    EXPECT_THAT(card.pool->AddedFrames(kText), ElementsAreArray(added));
    // The first scale is 2/13 of k, the 13th placement reaches 2 k, and the last returns to k.
    const Numbers scales = FirstNumbers(*card.pool, "Scale");
    EXPECT_EQ(scales[0], 4962);   // 2/13 k
    EXPECT_EQ(scales[12], 64512); // 2 k
    EXPECT_EQ(scales[25], 32256); // k
    EXPECT_EQ(card.pool->RemovedFrames(kText).size(), 12u + 1u + 12u);
}

TEST(TFlashText, EffectOffsetsMoveTheText) {
    TextCard move(WithEffect("Move"));
    move.MakeSwf();
    // Move places 240 frames; x starts 4000 twips right of the plain 746 and moves 50 twips left
    // on each of the next 239 frames.
    EXPECT_EQ(move.pool->AddedFrames(kText).size(), 240u);
    EXPECT_EQ(move.pool->NumbersOf("Translate").front(), (Numbers{4746, 840}));
    EXPECT_EQ(move.pool->NumbersOf("Translate").back(), (Numbers{4746 - 50 * 239, 840}));

    TextFields sin = WithEffect("Sin");
    sin.content = "a";
    // For the single character the base x is 873, and both coordinates gain the rounded 121.
    TextCard swinging(sin);
    swinging.MakeSwf();
    // 300 × sin(100 / 241) is 120.9.
    EXPECT_EQ(swinging.pool->NumbersOf("Translate").front(), (Numbers{873 + 121, 840 + 121}));
}

TEST(TFlashText, RotateStaysOnTheStage) {
    // Rotate places 50 frames but removes only 49, so its last placement stays on the stage.
    TextCard card(WithEffect("Rotate"));
    card.MakeSwf();
    EXPECT_EQ(card.pool->AddedFrames(kText).size(), 50u);
    EXPECT_EQ(card.pool->RemovedFrames(kText).size(), 49u);
}

TEST(TFlashText, NegativeSpeedGivesAnEmptyRunWithoutRemoval) {
    // A speed of −5 gives a run with no frames, so nothing is placed and nothing is removed.
    TextCard card(Parameter(&TextFields::speed, -5));
    card.MakeSwf();
    EXPECT_THAT(card.pool->Of("AddObject"), IsEmpty());
    EXPECT_THAT(card.pool->Of("RemoveObject"), IsEmpty());
}

TEST(TFlashText, RunIsCutWhereTheMovieEnds) {
    TextFields fields;
    // Frame 65534 is the last one the movie reaches, so of this two-billion-frame run only frames
    // 65530 to 65534 are placed, with four removals.
    fields.start = 65530;
    fields.speed = 2000000000;
    TextCard card(fields);
    card.MakeSwf();
    EXPECT_THAT(card.pool->AddedFrames(kText), ElementsAreArray(Range(65530, 65534)));
    EXPECT_EQ(card.pool->RemovedFrames(kText).size(), 4u);
}

// The longest run a document can ask for is 2^31 frames, one more than a
// 32-bit count holds; it still turns forwards, a little more each frame.
TEST(TFlashText, TheLongestRunTurnsForwards) {
    TextFields fields;
    fields.start = 65530;
    fields.speed = 2147483647;
    fields.rotate = 1000;
    TextCard card(fields);
    card.MakeSwf();
    // Over 2^31 frames, 1000 turns are 1000 × 360 × 65536 / 2^31 ≈ 10.99 per frame, so the five
    // placed frames round to 11, 22, 33, 44 and 55.
    EXPECT_THAT(FirstNumbers(*card.pool, "Rotate"), ElementsAre(11, 22, 33, 44, 55));
}

// A shrinking text's first frames have the largest scales; when they lie
// before frame 0 they are never placed, so their numbers cannot refuse the
// text even though they do not fit the writer.
TEST(TFlashText, FramesBeforeTheMovieNeverRefuseTheirNumbers) {
    TextFields fields;
    fields.start = -5;
    fields.scale = -150000; // frame -1 would scale by 2419232256 / 65536
    TextCard card(fields);
    card.MakeSwf();
    EXPECT_THAT(card.pool->AddedFrames(kText), ElementsAreArray(Range(0, 4)));
    // With ten frames from −5, frame 0 is the sixth: 32256 × (1 + 150000 × 4 / 10) = 32256 × 60001
    // = 1935392256, which fits a signed 32-bit number, whereas frame −1's 32256 × 75001 does not.
    EXPECT_EQ(FirstNumbers(*card.pool, "Scale").front(), 1935392256);
}

TEST(TFlashText, BadColoursAbortTheGeneration) {
    for (const char* colour : {"-1", "red", ""}) {
        TextFields fields;
        fields.fontColor = colour;
        TextCard card(fields);
        // Each of these colour strings is refused with ConversionError before any movie is
        // written.
        EXPECT_THROW(card.MakeSwf(), ConversionError) << colour;
        EXPECT_THAT(card.pool->Of("WriteMovie"), IsEmpty());
    }
    TextFields fields = Parameter(&TextFields::alpha, 300);
    TextCard card(fields);
    // An alpha of 300 fails with a plain runtime_error instead.
    EXPECT_THROW(card.MakeSwf(), std::runtime_error);
}

} // namespace
} // namespace generation_test
