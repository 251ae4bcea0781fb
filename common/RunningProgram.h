#pragma once

#include <filesystem>

namespace common {

// The program file of this process, found through the kernel rather than the
// command line, so it is right whatever the current folder and however the
// program was started. Companion files (the writer library, the Player, the
// screen-saver stub) are looked up beside it. Throws
// std::filesystem::filesystem_error when the kernel does not say.
std::filesystem::path RunningProgramPath();

} // namespace common
