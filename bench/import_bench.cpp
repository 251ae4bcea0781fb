// Media import as the editor runs it: an 800 x 600 picture, as a camera's
// JPEG and as a PNG, made into the card's JPEG; a three-minute stereo MP3
// decoded and converted to the card's mono 22 050 Hz sound. The sound's
// counter `times_real_time` is the minutes of sound converted per minute.
#include "editor/editing/MediaFixtures.h"

#include "editor/editing/PictureImport.h"
#include "editor/editing/SoundImport.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace joyvane;

constexpr double kMp3Seconds = 180;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "joyvane-import-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { fs::remove_all(m_path); }
    fs::path operator/(const char* name) const { return m_path / name; }

private:
    fs::path m_path;
};

// Smooth shading with fine detail, so that neither format codes it for free.
fs::path WritePhoto(const fs::path& file, const char* format) {
    QImage photo(kMaxImportedPicture.width, kMaxImportedPicture.height, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y,
                           qRgb(x * 255 / photo.width(), y * 255 / photo.height(),
                                int(128 + 100 * std::sin(x * 0.05) * std::cos(y * 0.07)) ^
                                    ((x * 7 + y * 13) & 15)));
    photo.save(QString::fromStdString(file.string()), format, 90);
    return file;
}

void ImportPicture800x600(benchmark::State& state, const char* format) {
    ScratchFolder folder;
    const fs::path photo = WritePhoto(folder / "photo", format);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportPicture(photo, folder / "Pic_1.jpg", PictureFit::Refuse));
}
BENCHMARK_CAPTURE(ImportPicture800x600, jpeg, "jpeg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportPicture800x600, png, "png")->Unit(benchmark::kMillisecond);

void ImportThreeMinuteStereoMp3(benchmark::State& state) {
    ScratchFolder folder;
    const fs::path mp3 = mediatest::WriteMp3Tone(folder / "song.mp3", 44100, 2, kMp3Seconds);
    for (auto _ : state)
        ImportSound(mp3, folder / "Sound_1.wav", {});
    state.counters["times_real_time"] =
        benchmark::Counter(kMp3Seconds * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ImportThreeMinuteStereoMp3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
