/*
 * Builds the test card by running joyvane-cli steps in a fixed order: new, stage, text, the
 * optional sound, then compile. Compiling comes last so that the movie includes everything added
 * before it. The click sound is a WAV assembled byte by byte.
 */
#include "editor/export/ShareCard.h"

#include "support/JoyvaneCli.h"

#include <cstdint>
#include <vector>

namespace exporttest {

namespace {

// Appends the lowest count bytes of value, least significant first; 0x1234 with count 2 gives
// 0x34, then 0x12.
void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int count) {
    for (int byte = 0; byte < count; ++byte) {
        bytes.push_back(uint8_t(value >> (8 * byte)));
    }
}

// A tenth of a second of a loud 1 kHz square wave, 16-bit mono at 44.1 kHz.
std::vector<uint8_t> ClickWave() {
    constexpr uint32_t kRate = 44100;
    constexpr uint32_t kSamples = kRate / 10;
    std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F'};
    // The RIFF size counts everything after this field: 36 header bytes plus 4410 two-byte
    // samples, which makes 8856.
    PutLittleEndian(bytes, 36 + kSamples * 2, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2); // PCM
    PutLittleEndian(bytes, 1, 2); // mono
    PutLittleEndian(bytes, kRate, 4);
    PutLittleEndian(bytes, kRate * 2, 4);
    PutLittleEndian(bytes, 2, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(bytes, kSamples * 2, 4);
    for (uint32_t sample = 0; sample < kSamples; ++sample) {
        // Each half period lasts 22 samples, so a full cycle takes 44 samples, about 1002 Hz at 44
        // 100 samples a second. The cast keeps the two's-complement bytes of the negative level.
        const int16_t level = (sample / 22) % 2 == 0 ? 20000 : -20000;
        PutLittleEndian(bytes, uint16_t(level), 2);
    }
    return bytes;
}

QString Text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

} // namespace

ShareCard::ShareCard(const testsupport::ScratchFolder& scratch, Sound sound)
    : card(scratch / "card.jvd"), movie(scratch / "card.swf") {
    using testsupport::RunJoyvaneCli;
    RunJoyvaneCli({"card", "new", Text(card), "--template", "blank"});
    RunJoyvaneCli({"card", "stage", Text(card), "--size", "160x120", "--rate",
                   QString::number(kFrameRate), "--loop", "on"});
    RunJoyvaneCli({"card", "add-text", Text(card), "Hi", "--effect", "Come In", "--x", "10", "--y",
                   "10", "--size", "24"});
    if (sound == Sound::Click) {
        const auto wave = scratch.Write("click.wav", ClickWave());
        RunJoyvaneCli(
            {"card", "add-sound", Text(card), Text(wave), "--start", QString::number(kClickFrame)});
    }
    RunJoyvaneCli({"compile", Text(card), "-o", Text(movie)});
}

} // namespace exporttest
