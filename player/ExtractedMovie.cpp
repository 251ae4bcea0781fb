/*
 * Copies the movie appended to a program file into a new file in the temporary folder, and deletes
 * that file when the object is destroyed. The constructor opens the program, and LocateMovie turns
 * a missing, empty or overlong trailer into a message for the user. FreshName then draws names
 * until one is free, and CopyMovie writes the bytes there, removing the target if any step throws.
 * A constructor that throws leaves no object, so the destructor runs only after a successful copy.
 */
#include "player/ExtractedMovie.h"

#include "common/NewFile.h"
#include "common/ReadOnlyFile.h"
#include "common/TempFolder.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

namespace cardplayer {

namespace {

// A name that another program already holds (even one planted there) is
// never opened; a few fresh random names make a clash all but impossible.
constexpr int kNameAttempts = 8;

std::filesystem::path FreshName() {
    // Seeded once and shared by every call, so successive names differ.
    static std::mt19937_64 generator{std::random_device{}()};
    return common::TempFolderPath() / ("joyvane-player-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(generator() % 1000000000) + ".swf");
}

common::AppendedMovie LocateMovie(const common::ReadOnlyFile& program,
                                  common::TrailerLayout layout) {
    const common::AppendedMovie movie = common::FindAppendedMovie(layout, program);
    // A trailer that is found but gives a length of zero counts as no movie.
    if (movie.status == common::TrailerStatus::Missing ||
        (movie.status == common::TrailerStatus::Found && movie.length == 0))
        throw std::runtime_error("This program carries no movie.");
    if (movie.status == common::TrailerStatus::LengthBeyondFile)
        throw std::runtime_error("The movie appended to this program is damaged: its trailer "
                                 "names " +
                                 std::to_string(movie.length) + " bytes, but only " +
                                 std::to_string(movie.bytesBeforeTrailer) +
                                 " bytes stand before it.");
    return movie;
}

void CopyMovie(const common::ReadOnlyFile& program, const common::AppendedMovie& movie,
               const std::filesystem::path& target) {
    try {
        common::NewFile copy(target);
        program.CopyTo(movie.offset, movie.length, copy);
        copy.Close();
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(target, ignored);
        throw;
    }
}

} // namespace

ExtractedMovie::ExtractedMovie(const std::filesystem::path& program, common::TrailerLayout layout) {
    const common::ReadOnlyFile file(program);
    const common::AppendedMovie movie = LocateMovie(file, layout);
    // From the eighth attempt on, the existence check no longer skips a name, and CopyMovie
    // receives that name.
    for (int attempt = 1;; ++attempt) {
        const std::filesystem::path target = FreshName();
        std::error_code ignored;
        // symlink_status does not follow links, so a dangling symbolic link counts as taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ignored)) &&
            attempt < kNameAttempts)
            continue;
        CopyMovie(file, movie, target);
        m_path = target;
        return;
    }
}

ExtractedMovie::~ExtractedMovie() {
    std::error_code ignored;
    // Errors are ignored, because a destructor must not throw.
    std::filesystem::remove(m_path, ignored);
}

} // namespace cardplayer
