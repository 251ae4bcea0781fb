/*
 * Builds a screen-saver file through the shared program-plus-movie routine.
 */
#include "editor/packaging/ScreenSaverFile.h"

#include "editor/packaging/ProgramWithMovie.h"

namespace joyvane {

ConversionResult BuildScreenSaverFile(const std::filesystem::path& movie,
                                      const std::filesystem::path& target,
                                      const std::filesystem::path& stub) {
    // An empty target becomes the movie's path with ".scr".
    return AppendMovieToProgram(stub, movie, target, ".scr", common::TrailerLayout::ScreenSaver);
}

} // namespace joyvane
