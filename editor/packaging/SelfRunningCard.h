#pragma once

#include "editor/packaging/CompanionProgram.h"
#include "editor/packaging/ConversionResult.h"

#include <filesystem>

namespace joyvane {

// The two conversions of the "Convert Swf To Exe" and "Convert Exe To Swf"
// dialogs. Both write their target under a temporary name beside it and
// rename it only once it is whole, so a failure never leaves a partial file
// or touches an older one; see ConversionResult for what is returned and what
// is thrown.

// Packs `movie` into a copy of `player` (by default the Player beside this
// program) at `target`, or beside the movie with ".exe" when the target is
// empty. A movie of 4 GiB or more is refused before anything is written.
ConversionResult PackSelfRunningCard(
    const std::filesystem::path& movie, const std::filesystem::path& target,
    const std::filesystem::path& player = CompanionProgramPath(CompanionProgram::Player));

// Takes the movie out of the self-running card `card` into `target`, or
// beside the card with ".swf" when the target is empty. A file without the
// card's trailer gives UnknownExecutable; a trailer that names more bytes than
// the card holds throws.
ConversionResult UnpackSelfRunningCard(const std::filesystem::path& card,
                                       const std::filesystem::path& target);

} // namespace joyvane
