// The bytes of a set of movies, pinned: the templates and cards using every
// text and picture effect. Work on the writer's or the generation's speed and
// structure must leave them exactly as they are; a deliberate change to what
// a movie holds updates the table (the failure prints the new figures).
#include "GenerationTest_support.h"

#include "editor/generation/PictureEffect.h"
#include "editor/generation/QuillotPool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace generation_test {
namespace {

const std::filesystem::path TemplateFolder = std::filesystem::path(JOYVANE_BIN_DIR) / "template";

std::uint64_t Fnv1a(const std::vector<char>& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
    return hash;
}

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

// Compiles the card file with every draw of the random source 0.
std::vector<char> MovieOf(const std::filesystem::path& cardFile, TestFolder& folder) {
    CardDocument document(folder.Path() / "work");
    document.Open(cardFile);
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

TEST_P(GoldenMovie, KeepsItsBytes) {
    TestFolder folder;
    const std::string name = GetParam().name;
    std::filesystem::path card;
    if (name == "blank" || name == "normal")
        card = TemplateFolder / (name + ".jvd");
    else if (name == "text_effects")
        card = WriteCard(folder, EveryTextEffect(), 0);
    else
        card = WriteCard(folder, EveryPictureEffect(), static_cast<int>(PictureEffects().size()));
    const std::vector<char> movie = MovieOf(card, folder);
    EXPECT_EQ(movie.size(), GetParam().size);
    EXPECT_EQ(Fnv1a(movie), GetParam().hash) << std::hex << "0x" << Fnv1a(movie);
}

INSTANTIATE_TEST_SUITE_P(Movies, GoldenMovie,
                         ::testing::Values(Golden{"blank", 31, 0x310ef2438c39c5cf},
                                           Golden{"normal", 64736, 0x44cd7c7286730c20},
                                           Golden{"text_effects", 89559, 0x1c2f00b815fa8dfd},
                                           Golden{"picture_effects", 334889, 0xd5f90378bb1b456d}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace generation_test
