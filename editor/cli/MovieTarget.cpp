#include "editor/cli/MovieTarget.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace cli {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& target, const std::string& reason) {
    throw std::runtime_error("The movie cannot be written to \"" + target.string() +
                             "\": " + reason + ".");
}

std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal() : resolved;
}

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file a path leads to, following links; none when there is none.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

// The target as it is compared: the path it resolves to, for a file that does
// not exist yet, and the file itself, which catches hard links and links.
class Target {
public:
    explicit Target(const std::filesystem::path& path)
        : m_resolved(Resolved(path)), m_identity(IdentityOf(path)) {}

    bool Is(const std::filesystem::path& resolvedOther, const std::filesystem::path& other) const {
        return m_resolved == resolvedOther || (m_identity && IdentityOf(other) == m_identity);
    }

private:
    std::filesystem::path m_resolved;
    std::optional<FileIdentity> m_identity;
};

} // namespace

// A card may have a great many media files, all in one folder: that folder
// is resolved once, so the check costs a comparison and a status query for
// each.
void CheckMovieTarget(const std::filesystem::path& target, const std::filesystem::path& card,
                      std::span<const std::filesystem::path> mediaFiles) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        Refuse(target, "it is not a regular file");
    const Target movie(target);
    if (movie.Is(Resolved(card), card))
        Refuse(target, "it is the card being compiled");
    std::filesystem::path folder;
    std::filesystem::path resolvedFolder;
    for (const std::filesystem::path& mediaFile : mediaFiles) {
        if (mediaFile.parent_path() != folder) {
            folder = mediaFile.parent_path();
            resolvedFolder = Resolved(folder);
        }
        if (movie.Is(resolvedFolder / mediaFile.filename(), mediaFile))
            Refuse(target, "it is a picture or sound file of the card");
    }
}

} // namespace cli
