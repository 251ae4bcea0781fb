// libFuzzer target: any byte string chosen as a sound is refused with a
// reason, or becomes a wave file of one channel of 16-bit samples at the
// card's rate. An import still running after a second is cancelled, as a
// user would: a valid sound of many minutes takes seconds, which the import
// benchmark measures; what is searched for here is a fault in the reading.
#include "ScratchFiles.h"

#include "editor/editing/SoundImport.h"

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr auto kPatience = std::chrono::seconds(1);
const QByteArray kMonoAtCardRate("\x01\x00\x22\x56\x00\x00", 6);
constexpr int kChannelsOffset = 22;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path target = fuzzsupport::ScratchFolder() / "Sound_1.wav";
    std::filesystem::remove(target);
    const auto start = std::chrono::steady_clock::now();
    try {
        joyvane::ImportSound(fuzzsupport::WriteScratchInput(data, size), target, [&](double done) {
            if (done < 0 || done > 1)
                std::abort();
            return std::chrono::steady_clock::now() - start < kPatience;
        });
        QFile written(QString::fromStdString(target.string()));
        if (!written.open(QIODevice::ReadOnly))
            std::abort();
        if (written.readAll().mid(kChannelsOffset, kMonoAtCardRate.size()) != kMonoAtCardRate)
            std::abort();
    } catch (const std::runtime_error& error) {
        if (*error.what() == '\0' || std::filesystem::exists(target))
            std::abort();
    }
    return 0;
}
