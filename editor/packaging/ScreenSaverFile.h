#pragma once

#include "editor/packaging/CompanionProgram.h"
#include "editor/packaging/ConversionResult.h"

#include <filesystem>

namespace joyvane {

// Builds the screen-saver file: a copy of `stub` (by default the Velmora stub
// beside this program) with `movie` appended and the 4-byte trailer that
// leads the stub back to it, at `target`, or beside the movie with ".scr"
// when the target is empty. Written whole or not at all, as a self-running
// card is; a stub that cannot be copied is ProgramCopyFailed.
ConversionResult BuildScreenSaverFile(
    const std::filesystem::path& movie, const std::filesystem::path& target,
    const std::filesystem::path& stub = CompanionProgramPath(CompanionProgram::ScreenSaverStub));

} // namespace joyvane
