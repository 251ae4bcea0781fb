#pragma once

#include "editor/editing/MediaImport.h"

#include <filesystem>

namespace joyvane {

// The size of a picture as it goes into a card.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The largest picture a card takes.
inline constexpr PictureSize kMaxImportedPicture{800, 600};

// Makes `target`, a picture object's media file, from the picture the user
// chose: a BMP, JPEG, PNG, GIF (its first frame) or WebP picture becomes a
// JPEG of quality 75, transparent parts on white. A picture larger than
// kMaxImportedPicture is refused, or scaled down to fit, keeping its shape,
// when `fit` asks for it. Returns the size of the JPEG.
//
// Its size is read from the picture's header before anything is decoded,
// and decoding runs within a memory limit. A picture that cannot be used
// throws std::runtime_error with a message for the user, and `target` stays
// as it was.
PictureSize ImportPicture(const std::filesystem::path& source, const std::filesystem::path& target,
                          PictureFit fit);

} // namespace joyvane
