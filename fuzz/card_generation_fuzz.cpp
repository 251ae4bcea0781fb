// libFuzzer target: any byte string, saved as a card beside the template's
// picture and sound, either opens and compiles into a movie through the
// writer or is refused with an exception; nothing crashes, and a compiled
// movie is a file of its own.
#include "editor/document/CardDocument.h"
#include "editor/generation/HeadlessHost.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/RandomSource.h"
#include "editor/generation/TFlashCard.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// The same draws for every input, so that a finding can be replayed.
class CountingRandom final : public joyvane::RandomSource {
public:
    void Reseed() override { m_next = 0; }
    int Next(int bound) override { return m_next++ % bound; }

private:
    int m_next = 0;
};

// One folder for the whole run, holding the card, its media and the movie.
const std::filesystem::path& CardFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "card_generation_fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::filesystem::create_directory(std::filesystem::path(pattern) / "work");
        for (const char* media : {"Pic_1.jpg", "Sound_1.wav"})
            std::filesystem::copy_file(std::filesystem::path(JOYVANE_DATA_DIR) / "template" / media,
                                       std::filesystem::path(pattern) / media);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = CardFolder();
    const std::filesystem::path card = folder / "card.jvd";
    std::ofstream(card, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::filesystem::remove(folder / "movie.swf");
    try {
        joyvane::CardDocument document(folder / "work");
        document.Open(card);
        CountingRandom random;
        joyvane::HeadlessHost host;
        joyvane::TFlashCard driver(document, std::make_unique<joyvane::QuillotPool>(), random,
                                   host);
        driver.MakeSwf(folder / "movie.swf");
        if (!std::filesystem::is_regular_file(folder / "movie.swf"))
            std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
