#pragma once

#include <filesystem>

namespace joyvane {

// The size of a picture as it goes into a card.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// The largest picture a card takes; a larger one is refused.
inline constexpr PictureSize kMaxImportedPicture{800, 600};

// Makes `target`, a picture object's media file, from the picture the user
// chose: a JPEG is taken as it is, a BMP becomes a JPEG of quality 75.
// Returns the picture's size. A picture of another format, a damaged one or
// one larger than kMaxImportedPicture throws std::runtime_error with a
// message for the user, and `target` stays as it was.
PictureSize ImportPicture(const std::filesystem::path& source, const std::filesystem::path& target);

// Makes `target`, a sound object's media file, from a PCM wave file.
// Anything else throws std::runtime_error with a message for the user, and
// `target` stays as it was.
void ImportSound(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace joyvane
