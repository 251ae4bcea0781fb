#pragma once

#include "common/MovieTrailer.h"
#include "editor/packaging/ConversionResult.h"

#include <filesystem>

namespace joyvane {

// Writes a copy of `program` with `movie` appended and the trailer of
// `layout` after it: a self-running card from the Player, a screen-saver file
// from the stub. An empty target means the movie's path with
// `defaultExtension`. The result is staged beside the target, made
// executable, and takes the target's place only once it is whole. The
// result's notice says what the computer that runs the file needs.
//
// A program that cannot be opened is the result ProgramCopyFailed and leaves
// the target as it was. A movie that cannot be opened or is too long for the
// trailer's length field, a target that is a source or no regular file, and
// a failure while writing throw std::runtime_error (or std::length_error),
// also before the target changes.
ConversionResult AppendMovieToProgram(const std::filesystem::path& program,
                                      const std::filesystem::path& movie,
                                      const std::filesystem::path& target,
                                      const std::filesystem::path& defaultExtension,
                                      common::TrailerLayout layout);

} // namespace joyvane
