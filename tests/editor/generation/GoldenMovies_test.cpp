// The bytes of a set of movies, pinned: the templates, cards using every
// text and picture effect, and the benchmarks' busy card. Work on the writer's or the generation's
// speed and structure must leave them exactly as they are; a deliberate change to what a movie
// holds updates the table (the failure prints the new figures).
#include "GenerationTest_support.h"

#include "bench/BenchCards.h"
#include "support/Fnv1a.h"

#include "editor/generation/PictureEffect.h"
#include "editor/generation/QuillotPool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace generation_test {
namespace {

const std::filesystem::path TemplateFolder = std::filesystem::path(JOYVANE_BIN_DIR) / "template";

std::string EveryTextEffect() {
    std::string objects;
    int index = 0;
    for (const char* effect :
         {"-- None --", "Fade In", "Fade Out", "Radiation", "Rotate", "Move", "Come In", "Come Out",
          "Kerning", "Rainbow", "Roll In", "Sin", "Heart Beat"}) {
        ++index;
        objects += TextXml({.name = "Text_" + std::to_string(index),
                            .start = index,
                            .end = index + 30,
                            .content = "Joy " + std::to_string(index),
                            .y = 20 * index,
                            .effect = effect,
                            .rotate = 1,
                            .shock = 5});
    }
    return CardXml(objects);
}

std::string EveryPictureEffect() {
    std::string objects;
    int index = 0;
    for (const PictureEffect& effect : PictureEffects()) {
        ++index;
        objects += PictureXml({.name = "Pic_" + std::to_string(index),
                               .start = index,
                               .end = index + 20,
                               .content = "Pic_" + std::to_string(index),
                               .effect = effect.name});
    }
    return CardXml(objects, 400, 300);
}

// Fades that start with the movie, the longest one running until its cover
// is black: their bytes were pinned before fades counted from their own start,
// which must leave them as they were.
std::string FadesFromTheFirstFrame() {
    return CardXml(
        PictureXml(
            {.name = "Pic_1", .start = 0, .end = 24, .content = "Pic_1", .effect = "Fade In"}) +
            PictureXml({.name = "Pic_2",
                        .start = 0,
                        .end = 85,
                        .content = "Pic_2",
                        .x = 150,
                        .effect = "Fade Out"}),
        400, 300);
}

// Compiles the card with every draw of the random source 0.
std::vector<char> MovieOf(CardDocument& document, TestFolder& folder) {
    ScriptedRandom random;
    HeadlessHost host;
    TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
    driver.MakeSwf(folder.Path() / "movie.swf");
    std::ifstream file(folder.Path() / "movie.swf", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::filesystem::path WriteCard(TestFolder& folder, const std::string& xml, int pictures) {
    const std::filesystem::path card = folder.Path() / "card.jvd";
    std::ofstream(card) << xml;
    for (int index = 1; index <= pictures; ++index)
        std::filesystem::copy_file(TemplateFolder / "Pic_1.jpg",
                                   folder.Path() / ("Pic_" + std::to_string(index) + ".jpg"));
    return card;
}

struct Golden {
    const char* name;
    std::size_t size;
    std::uint64_t hash;
};

void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.name; }

class GoldenMovie : public ::testing::TestWithParam<Golden> {};

void OpenCard(CardDocument& document, const std::string& name, TestFolder& folder) {
    if (name == "busy")
        benchcards::MakeBusyCard(document, TemplateFolder);
    else if (name == "blank" || name == "normal")
        document.Open(TemplateFolder / (name + ".jvd"));
    else if (name == "text_effects")
        document.Open(WriteCard(folder, EveryTextEffect(), 0));
    else if (name == "fades_from_the_first_frame")
        document.Open(WriteCard(folder, FadesFromTheFirstFrame(), 2));
    else
        document.Open(
            WriteCard(folder, EveryPictureEffect(), static_cast<int>(PictureEffects().size())));
}

TEST_P(GoldenMovie, KeepsItsBytes) {
    TestFolder folder;
    CardDocument document(folder.Path() / "work");
    OpenCard(document, GetParam().name, folder);
    const std::vector<char> movie = MovieOf(document, folder);
    const std::uint64_t hash = testsupport::Fnv1a(std::span<const char>(movie));
    EXPECT_EQ(movie.size(), GetParam().size);
    EXPECT_EQ(hash, GetParam().hash) << std::hex << "0x" << hash;
}

INSTANTIATE_TEST_SUITE_P(Movies, GoldenMovie,
                         ::testing::Values(Golden{"blank", 31, 0x310ef2438c39c5cf},
                                           Golden{"normal", 64736, 0x44cd7c7286730c20},
                                           Golden{"text_effects", 89559, 0x1c2f00b815fa8dfd},
                                           Golden{"picture_effects", 334889, 0xf2fc437f52ef252c},
                                           Golden{"fades_from_the_first_frame", 11929,
                                                  0x184072a82de213cf},
                                           Golden{"busy", 4586890, 0x9ca8a5cc642a08ad}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace generation_test
