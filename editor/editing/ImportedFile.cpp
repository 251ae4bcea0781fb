/*
 * Opens or wholly reads a media file the user chose, refusing one larger than the given byte limit
 * with a message that quotes the file's path.
 */
#include "editor/editing/ImportedFile.h"

#include <stdexcept>

namespace joyvane {

std::string CannotUse(const std::filesystem::path& file, const std::string& reason) {
    return "\"" + file.string() + "\" cannot be used: " + reason;
}

std::unique_ptr<common::ReadOnlyFile> OpenChosenFile(const std::filesystem::path& file,
                                                     std::uint64_t limit) {
    auto opened = std::make_unique<common::ReadOnlyFile>(file);
    if (opened->Size() > limit)
        throw std::runtime_error(CannotUse(file, "it is larger than the " +
                                                     std::to_string(limit >> 20) +
                                                     " MB a card's media file may have."));
    return opened;
}

std::vector<std::uint8_t> ReadChosenFile(const std::filesystem::path& file, std::uint64_t limit) {
    const std::unique_ptr<common::ReadOnlyFile> opened = OpenChosenFile(file, limit);
    // The buffer is sized from the size the file had when opened, and ReadAt fills it from offset
    // 0.
    std::vector<std::uint8_t> bytes(opened->Size());
    opened->ReadAt(0, bytes);
    return bytes;
}

} // namespace joyvane
