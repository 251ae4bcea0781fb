#pragma once

#include "common/MovieTrailer.h"

#include <filesystem>

namespace cardplayer {

// The movie appended to a program file, copied out to a file of this
// process's own in the temporary folder and removed again when this object
// goes. Each running program gets its own name, so two cards started together
// never play each other's movie, and nothing is loaded that an earlier run
// left behind.
class ExtractedMovie {
public:
    // Throws std::runtime_error with a message for the user when the program
    // carries no movie, a trailer that names more bytes than the file holds,
    // or when the copy cannot be written (no partial copy is left).
    ExtractedMovie(const std::filesystem::path& program, common::TrailerLayout layout);
    ~ExtractedMovie();
    ExtractedMovie(const ExtractedMovie&) = delete;
    ExtractedMovie& operator=(const ExtractedMovie&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace cardplayer
