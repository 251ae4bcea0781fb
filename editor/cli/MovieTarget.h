#pragma once

#include <filesystem>
#include <span>

namespace cli {

// Throws std::runtime_error naming `target` when a compiled movie may not
// take its place: it exists and is no regular file (a folder, a device, a
// pipe, or a link to one), or it is the card being compiled or one of the
// card's media files. Renaming the movie over any of them would destroy what
// was there, and a device node replaced by a regular file breaks the system.
void CheckMovieTarget(const std::filesystem::path& target, const std::filesystem::path& card,
                      std::span<const std::filesystem::path> mediaFiles);

} // namespace cli
