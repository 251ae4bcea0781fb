#include "editor/cli/MovieTarget.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace cli {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& target, const std::string& reason) {
    throw std::runtime_error("The movie cannot be written to \"" + target.string() +
                             "\": " + reason + ".");
}

// The same file under another name (a hard link, a link, "./") is caught by
// comparing the files themselves; a file that does not exist yet by
// comparing the paths with every link resolved.
bool IsSameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
    std::error_code error;
    if (std::filesystem::equivalent(first, second, error))
        return true;
    const std::filesystem::path firstResolved = std::filesystem::weakly_canonical(first, error);
    if (error)
        return false;
    return firstResolved == std::filesystem::weakly_canonical(second, error) && !error;
}

} // namespace

void CheckMovieTarget(const std::filesystem::path& target, const std::filesystem::path& card,
                      std::span<const std::filesystem::path> mediaFiles) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        Refuse(target, "it is not a regular file");
    if (IsSameFile(target, card))
        Refuse(target, "it is the card being compiled");
    for (const std::filesystem::path& mediaFile : mediaFiles)
        if (IsSameFile(target, mediaFile))
            Refuse(target, "it is a picture or sound file of the card");
}

} // namespace cli
