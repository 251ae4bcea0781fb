#pragma once

#include "common/ReadOnlyFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace joyvane {

// The message for a file the user chose that cannot be made into media.
std::string CannotUse(const std::filesystem::path& file, const std::string& reason);

// A file the user chose, opened for reading: a regular file of at most
// `limit` bytes. A pipe, a device or a folder is refused at once instead of
// being waited on or read without end.
std::unique_ptr<common::ReadOnlyFile> OpenChosenFile(const std::filesystem::path& file,
                                                     std::uint64_t limit);

// The whole of such a file.
std::vector<std::uint8_t> ReadChosenFile(const std::filesystem::path& file, std::uint64_t limit);

} // namespace joyvane
