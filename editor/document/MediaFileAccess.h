#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace joyvane {

// Media files are read only from inside the card's own folder: a card folder
// from another machine may hold links to anywhere, and whatever a link leads
// to would end up in a movie that is then shared. Both functions throw
// std::runtime_error naming the file and the cause (a reason that reads on
// after "cannot be used: ").

// Checks that `file` is a regular file of at most `maxBytes` whose real place,
// with every link resolved, lies inside `documentFolder`.
void CheckMediaFile(const std::filesystem::path& documentFolder, const std::filesystem::path& file,
                    std::uint64_t maxBytes);

// The bytes of `file`, after the same checks.
std::vector<std::uint8_t> ReadMediaFile(const std::filesystem::path& documentFolder,
                                        const std::filesystem::path& file, std::uint64_t maxBytes);

} // namespace joyvane
