/*
 * Checks a picture's or sound's file before a card uses it. The path is resolved with every link
 * followed and must land strictly inside the card's folder; the target must be a regular file
 * within the kind's byte limit. A picture is then read whole and its bytes go through CheckJpeg.
 * Any reason CheckJpeg gives is placed after the file's name. A missing file gets a message of its
 * own.
 */
#include "editor/document/MediaFileAccess.h"

#include "editor/document/CardLimits.h"
#include "editor/document/JpegCheck.h"

#include "common/ReadOnlyFile.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace joyvane {

namespace {

[[noreturn]] void Unusable(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error("The file " + file.string() + " cannot be used: " + reason + ".");
}

// Compares the paths element by element. All of the folder's elements must match the file's first
// ones, and the file must have at least one more. So /a/b is inside /a, /a is not inside itself,
// and /ab is not inside /a.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const auto [folderEnd, fileAt] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end() && fileAt != file.end();
}

// The file's real path, once it is known to stay inside the folder.
std::filesystem::path ResolveInside(const std::filesystem::path& documentFolder,
                                    const std::filesystem::path& file) {
    std::error_code error;
    // canonical follows every link and needs the path to exist, so a missing file or a broken link
    // fails here.
    const std::filesystem::path realFile = std::filesystem::canonical(file, error);
    if (error)
        throw std::runtime_error("The file " + file.string() + " is missing.");
    const std::filesystem::path realFolder = std::filesystem::canonical(documentFolder, error);
    // The folder is resolved as well, so a card folder reached through a link still compares
    // correctly with the file's real path.
    if (error || !IsInside(realFolder, realFile))
        Unusable(file, "it is a link that leads out of the card's folder");
    return realFile;
}

// Opening refuses anything but a regular file; the size is the one it had
// when it was opened.
void CheckSize(const common::ReadOnlyFile& opened, const std::filesystem::path& file,
               std::uint64_t maxBytes) {
    // The message shows the limit in whole MiB via the shift: a limit of 8388608 bytes reads as 8.
    if (opened.Size() > maxBytes)
        Unusable(file, "it is larger than the " + std::to_string(maxBytes >> 20) +
                           " MiB a media file may have");
}

common::ReadOnlyFile OpenMediaFile(const std::filesystem::path& documentFolder,
                                   const std::filesystem::path& file) {
    const std::filesystem::path realFile = ResolveInside(documentFolder, file);
    std::error_code error;
    // Checked on the resolved path, so a link to a directory is refused. If the check itself
    // fails, the file counts as not regular.
    if (!std::filesystem::is_regular_file(realFile, error))
        Unusable(file, "it is not a regular file");
    return common::ReadOnlyFile(realFile);
}

// The file is opened only to learn its size. Its bytes are not read.
void CheckMediaFile(const std::filesystem::path& documentFolder, const std::filesystem::path& file,
                    std::uint64_t maxBytes) {
    CheckSize(OpenMediaFile(documentFolder, file), file, maxBytes);
}

std::vector<std::uint8_t> ReadMediaFile(const std::filesystem::path& documentFolder,
                                        const std::filesystem::path& file, std::uint64_t maxBytes) {
    // The size check and the read both use the same opened file, so the path is not looked up
    // again between them.
    const common::ReadOnlyFile opened = OpenMediaFile(documentFolder, file);
    CheckSize(opened, file, maxBytes);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(opened.Size()));
    opened.ReadAt(0, bytes);
    return bytes;
}

} // namespace

void CheckPictureFile(const std::filesystem::path& documentFolder,
                      const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes =
        ReadMediaFile(documentFolder, file, kMaxPictureFileBytes);
    try {
        // CheckJpeg's reasons are written to follow "cannot be used: ", so Unusable puts the
        // file's name in front of them.
        CheckJpeg(bytes);
    } catch (const std::runtime_error& error) {
        Unusable(file, error.what());
    }
}

void CheckSoundFile(const std::filesystem::path& documentFolder,
                    const std::filesystem::path& file) {
    // A sound's content is not read. Only its place, its type and its size are checked.
    CheckMediaFile(documentFolder, file, kMaxSoundFileBytes);
}

} // namespace joyvane
