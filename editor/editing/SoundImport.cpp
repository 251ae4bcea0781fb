#include "editor/editing/SoundImport.h"

#include "editor/document/AtomicFile.h"
#include "editor/editing/ImportedFile.h"
#include "editor/editing/MonoResampler.h"
#include "editor/editing/PcmWave.h"
#include "editor/editing/SoundFileReader.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace joyvane {

namespace {

// Frames decoded at a time, and between two reports of progress.
constexpr std::size_t kBlockFrames = 16384;
// Sounds are mixed down, so their channels cost only the decoding; these
// bound the memory of one block and keep libsamplerate within its ratios.
constexpr int kMaxChannels = 64;
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(CannotUse(file, reason));
}

std::string DurationText(double seconds) {
    const auto whole = std::int64_t(seconds);
    if (whole >= 3600)
        return std::to_string(whole / 3600) + " h " + std::to_string(whole / 60 % 60) + " min";
    return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

// `length` says how long the sound plays, as "for 2 h 5 min".
[[noreturn]] void RefuseTooLong(const std::filesystem::path& file, const std::string& length) {
    Refuse(file, "the sound plays " + length + "; a card takes sounds of at most " +
                     std::to_string(kMaxImportedSoundSeconds / 60) + " minutes.");
}

void CheckShape(const std::filesystem::path& file, const SoundFileReader& sound) {
    if (sound.Channels() < 1 || sound.Channels() > kMaxChannels)
        Refuse(file, "the sound has " + std::to_string(sound.Channels()) +
                         " channels; the editor reads sounds of 1 to " +
                         std::to_string(kMaxChannels) + ".");
    if (sound.SampleRate() < kMinSampleRate || sound.SampleRate() > kMaxSampleRate)
        Refuse(file, "the sound has " + std::to_string(sound.SampleRate()) +
                         " samples a second; the editor reads " + std::to_string(kMinSampleRate) +
                         " to " + std::to_string(kMaxSampleRate) + ".");
    if (sound.Frames() &&
        *sound.Frames() > std::int64_t(kMaxImportedSoundSeconds) * sound.SampleRate())
        RefuseTooLong(file, "for " + DurationText(double(*sound.Frames()) / sound.SampleRate()));
}

} // namespace

void ImportSound(const std::filesystem::path& source, const std::filesystem::path& target,
                 const ImportProgress& progress) {
    SoundFileReader sound(source);
    CheckShape(source, sound);
    // A file that does not say how long it is, or says it wrongly, is
    // stopped as soon as it has played longer than a card takes.
    const std::int64_t maxFrames = std::int64_t(kMaxImportedSoundSeconds) * sound.SampleRate();
    const double expectedFrames = double(sound.Frames().value_or(maxFrames));
    MonoResampler resampler(sound.Channels(), sound.SampleRate(), kImportedSoundRate);
    std::vector<float> block(kBlockFrames * std::size_t(sound.Channels()));
    std::vector<std::int16_t> samples;
    std::int64_t decoded = 0;
    while (const std::size_t frames = sound.Read(block)) {
        decoded += std::int64_t(frames);
        if (decoded > maxFrames)
            RefuseTooLong(source, "longer than its header says");
        resampler.Push({block.data(), frames * std::size_t(sound.Channels())}, samples);
        if (progress && !progress(std::min(1.0, double(decoded) / std::max(expectedFrames, 1.0))))
            throw ImportCancelled();
    }
    resampler.Finish(samples);
    if (samples.empty())
        Refuse(source, "the sound holds no samples.");
    WriteFileAtomically(target, MonoPcmWave(samples, kImportedSoundRate), Durability::Unflushed);
}

} // namespace joyvane
