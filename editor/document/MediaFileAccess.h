#pragma once

#include <filesystem>

namespace joyvane {

// Media files are read only from inside the card's own folder: a card folder
// from another machine may hold links to anywhere, and whatever a link leads
// to would end up in a movie that is then shared. A media file must be a
// regular file whose real place, with every link resolved, lies inside
// `documentFolder`. Both checks throw std::runtime_error naming the file and
// the cause.

// A picture's file: at most kMaxPictureFileBytes, holding a whole JPEG a
// movie can carry (see CheckJpeg).
void CheckPictureFile(const std::filesystem::path& documentFolder,
                      const std::filesystem::path& file);

// A sound's file: at most kMaxSoundFileBytes. Its content is the writer's to
// judge.
void CheckSoundFile(const std::filesystem::path& documentFolder, const std::filesystem::path& file);

} // namespace joyvane
