#pragma once

#include <filesystem>
#include <initializer_list>

namespace joyvane {

// The file a conversion writes. An empty target means the first source's
// path with `defaultExtension`. A target that is one of the files the
// conversion reads, or that exists and is no regular file (a folder, a
// device), throws std::runtime_error before anything is written.
std::filesystem::path ConversionTarget(const std::filesystem::path& target,
                                       const std::filesystem::path& defaultExtension,
                                       std::initializer_list<std::filesystem::path> sources);

} // namespace joyvane
