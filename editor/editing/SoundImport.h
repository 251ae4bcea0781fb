#pragma once

#include "editor/editing/MediaImport.h"

#include <filesystem>

namespace joyvane {

// What a sound becomes in a card: one channel of 16-bit samples at this
// rate, which the movie plays at its own speed.
inline constexpr int kImportedSoundRate = 22050;
// The longest sound a card takes. Ten minutes take 26 MB as the card's
// wave file, and far more in a movie mailed around.
inline constexpr int kMaxImportedSoundSeconds = 10 * 60;

// Makes `target`, a sound object's media file, from the sound the user
// chose: a WAV of any encoding, an MP3, a FLAC or an Ogg file, decoded here
// and converted to kImportedSoundRate, its channels mixed into one. The
// input is only read, so `target` may name the chosen file itself.
// `progress`, when given, follows the decoding and may cancel it
// (ImportCancelled). A sound that cannot be used throws std::runtime_error
// with a message for the user, and `target` stays as it was.
void ImportSound(const std::filesystem::path& source, const std::filesystem::path& target,
                 const ImportProgress& progress);

} // namespace joyvane
