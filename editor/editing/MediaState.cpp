/*
 * Keeps what a media file held so that it can be put back. Take copies an existing regular file
 * into the history folder under a new numbered name, or notes that there was none. Restore copies
 * that file back, or removes the media file when none existed. The copy is shared between states
 * through a shared_ptr, and its file is deleted when the last state holding it goes.
 */
#include "editor/editing/MediaState.h"

#include "editor/document/AtomicFile.h"

#include <atomic>
#include <string>
#include <system_error>

namespace joyvane {

struct MediaState::Copy {
    explicit Copy(std::filesystem::path path) : path(std::move(path)) {}
    // Errors are ignored so that destruction never throws; a copy that cannot be removed is left
    // behind.
    ~Copy() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    std::filesystem::path path;
};

namespace {

std::filesystem::path NewCopyPath(const std::filesystem::path& historyFolder,
                                  const std::filesystem::path& file) {
    // The atomic counter gives distinct numbers across threads, so two copies of "a.wav" become,
    // say, "3-a.wav" and "4-a.wav".
    static std::atomic<unsigned> counter{0};
    return historyFolder / (std::to_string(++counter) + "-" + file.filename().string());
}

} // namespace

MediaState MediaState::Take(const std::filesystem::path& file,
                            const std::filesystem::path& historyFolder) {
    MediaState state;
    state.m_file = file;
    std::error_code error;
    // A missing file or a directory gives a state with no copy; restoring that state removes the
    // file.
    if (!std::filesystem::is_regular_file(file, error))
        return state;
    std::filesystem::create_directories(historyFolder);
    auto copy = std::make_shared<Copy>(NewCopyPath(historyFolder, file));
    CopyFileAtomically(file, copy->path);
    // If the copy throws, the Copy object is destroyed and removes its partial file, and the state
    // is never returned.
    state.m_copy = std::move(copy);
    return state;
}

void MediaState::Restore() const {
    if (m_copy) {
        CopyFileAtomically(m_copy->path, m_file);
        return;
    }
    std::error_code error;
    // Removing a file that is already gone is not an error, so restoring an absence more than once
    // succeeds.
    std::filesystem::remove(m_file, error);
    if (error)
        throw std::filesystem::filesystem_error("The file could not be removed", m_file, error);
}

} // namespace joyvane
