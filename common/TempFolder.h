#pragma once

#include <filesystem>

namespace common {

// The user's temporary folder: the first non-empty of the environment's
// `temp`, `TEMP`, `TMP` and `TMPDIR`, else the system's (which throws
// std::filesystem::filesystem_error when there is none). Every program asks
// here before it places a file in the temporary folder.
std::filesystem::path TempFolderPath();

} // namespace common
