/*
 * Stages a share's files inside the target folder and replaces the folder's entries with them only
 * once all are on the disk. The constructor makes the folder when needed and opens the staging
 * folder in it. Staged and StagedFolder hand out paths there and record each name in order. Commit
 * first checks and flushes every staged name, and only then renames each into place. The
 * destructor undoes the staging, and the folder too when this object made it, unless Commit
 * finished.
 */
#include "editor/export/ShareFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace joyvane {

namespace {

// The message gives the action, the path and the system's text for `error`, as in "cannot make the
// folder PATH: No space left on device".
[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what, int error) {
    throw std::runtime_error("cannot " + what + " " + path.string() + ": " + std::strerror(error));
}

} // namespace

ShareFolder::ShareFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::error_code error;
    if (std::filesystem::exists(m_folder, error) && !std::filesystem::is_directory(m_folder)) {
        throw std::runtime_error(m_folder.string() + " exists and is not a folder");
    }
    // True only when the folder itself had to be made, so the destructor never removes a folder
    // that was there before the share.
    m_folderMade = std::filesystem::create_directories(m_folder, error);
    if (error) {
        Fail(m_folder, "make the folder", error.value());
    }
    try {
        m_staging.emplace(".joyvane-share", m_folder);
    } catch (...) {
        // A staging folder that cannot be opened leaves no share behind, so a folder made just now
        // is taken away again before the error goes on.
        if (m_folderMade) {
            std::filesystem::remove(m_folder, error);
        }
        throw;
    }
}

ShareFolder::~ShareFolder() {
    // The staging folder goes first: std::filesystem::remove takes away only an empty folder, so
    // the folder made for the share can go only after its staging folder has.
    m_staging.reset();
    std::error_code error;
    if (!m_committed && m_folderMade) {
        std::filesystem::remove(m_folder, error);
    }
}

std::filesystem::path ShareFolder::Staged(const std::string& name) {
    // The path is only named here, not made; Commit finds the file or subfolder by this name and
    // throws if it is missing.
    m_names.push_back(name);
    return m_staging->Path() / name;
}

std::filesystem::path ShareFolder::StagedFolder(const std::string& name) {
    const std::filesystem::path path = Staged(name);
    std::error_code error;
    if (!std::filesystem::create_directory(path, error)) {
        // create_directory returns false without an error when the path already exists, so EEXIST
        // gives that case its reason.
        Fail(path, "make the folder", error ? error.value() : EEXIST);
    }
    return path;
}

// A file whose blocks the disk could not take fails here at the latest, so
// a full disk is reported before anything takes an older file's place.
void ShareFolder::Flush(const std::filesystem::path& path) const {
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            Flush(entry.path());
        }
        return;
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        Fail(path, "read back", errno);
    }
    // errno is kept before close, which may change it.
    const int result = fdatasync(descriptor);
    const int cause = errno;
    close(descriptor);
    if (result != 0) {
        Fail(path, "write", cause);
    }
}

// An older subfolder of the same name is moved into the staging folder first,
// since a folder cannot be renamed over one that holds files; it goes when
// the staging folder does.
void ShareFolder::Place(const std::string& name) {
    const std::filesystem::path staged = m_staging->Path() / name;
    const std::filesystem::path target = m_folder / name;
    std::error_code error;
    // A staged file needs no such step, since a rename replaces an existing file in one move.
    if (std::filesystem::is_directory(staged) && std::filesystem::exists(target, error)) {
        std::filesystem::rename(target, m_staging->Path() / (".old-" + name), error);
        if (error) {
            Fail(target, "replace", error.value());
        }
    }
    std::filesystem::rename(staged, target, error);
    if (error) {
        Fail(target, "replace", error.value());
    }
}

void ShareFolder::Commit() {
    // The first pass checks and flushes every name before the second replaces any, so a missing or
    // unwritable file leaves every older file in place.
    for (const std::string& name : m_names) {
        const std::filesystem::path staged = m_staging->Path() / name;
        if (!std::filesystem::exists(staged)) {
            throw std::runtime_error(staged.string() + " was not made");
        }
        Flush(staged);
    }
    for (const std::string& name : m_names) {
        Place(name);
    }
    // Set only after every name is placed, so a throw in the middle still lets the destructor
    // clean up.
    m_committed = true;
}

} // namespace joyvane
