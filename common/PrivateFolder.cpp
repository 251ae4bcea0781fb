/*
 * Makes a per-run folder named from the prefix, the process number and a random suffix, and clears
 * out folders of the same prefix whose process has ended. The constructor cleans up first, then
 * lets mkdtemp create the folder. The destructor removes the folder with everything in it and
 * ignores errors. OwnerOf, IsRunning and IsOwnFolder decide for each entry whether it is a stale
 * folder of this user.
 */
#include "common/PrivateFolder.h"

#include "common/TempFolder.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// The process number in a folder name "PREFIX-PID-XXXXXX".
std::optional<pid_t> OwnerOf(std::string_view name, std::string_view prefix) {
    // For example, with prefix "p", "p-4242-Ab12Cd" gives 4242, while "p-x-Ab12Cd" and "p-4242"
    // give nothing.
    if (!name.starts_with(prefix) || name.size() <= prefix.size() || name[prefix.size()] != '-')
        return std::nullopt;
    const std::string_view rest = name.substr(prefix.size() + 1);
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
    // The number must be positive and followed by '-', so a name that ends right after its digits
    // is not taken.
    if (error != std::errc() || owner <= 0 || end == rest.data() + rest.size() || *end != '-')
        return std::nullopt;
    return owner;
}

// Signal 0 only checks the process; EPERM means it exists under another user, so only ESRCH counts
// as gone.
bool IsRunning(pid_t process) { return ::kill(process, 0) == 0 || errno != ESRCH; }

// A link is never followed, and another user's folder is left alone.
bool IsOwnFolder(const std::filesystem::path& path) {
    struct stat status {};
    // lstat looks at a link itself, so a link to a folder is not a directory here.
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid();
}

} // namespace

PrivateFolder::PrivateFolder(std::string_view prefix)
    : PrivateFolder(prefix, common::TempFolderPath()) {}

PrivateFolder::PrivateFolder(std::string_view prefix, const std::filesystem::path& parent) {
    // Cleaning runs before the new folder exists, and the new name carries this live process
    // number, so a later scan never takes it as stale.
    RemoveStale(parent, prefix);
    std::string pattern =
        (parent / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's and creates the folder with owner-only access, and fails rather
    // than reuse an existing name.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder in " + parent.string() + ": " +
                                 std::strerror(errno));
    m_path = pattern;
}

PrivateFolder::~PrivateFolder() {
    std::error_code error;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(m_path, error);
}

void PrivateFolder::RemoveStale(const std::filesystem::path& temporaryFolder,
                                std::string_view prefix) {
    std::error_code error;
    // An error while opening or advancing the listing ends the scan quietly.
    for (std::filesystem::directory_iterator entry(temporaryFolder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> owner = OwnerOf(entry->path().filename().native(), prefix);
        if (owner && !IsRunning(*owner) && IsOwnFolder(entry->path())) {
            std::error_code ignored;
            std::filesystem::remove_all(entry->path(), ignored);
        }
    }
}

} // namespace common
