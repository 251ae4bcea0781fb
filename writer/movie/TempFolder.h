#pragma once

#include <string>

namespace quillot {

// The user's temporary folder (common::TempFolderPath), ending with a
// separator; "/tmp/" when the system has none.
std::string SystemTempFolder();

// Asks the system for a fresh unique name in `folder` (which ends with a
// separator), deletes the file that reserved it and returns the bare name.
// Returns an empty string when no name can be had.
std::string UniqueTempName(const std::string& folder);

} // namespace quillot
