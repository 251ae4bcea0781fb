/*
 * Supplies the temporary folder, always ending with '/', and bare unique names drawn there through
 * mkstemp, whose reserving file is closed and deleted at once.
 */
#include "writer/movie/TempFolder.h"

#include "common/TempFolder.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace quillot {

std::string SystemTempFolder() {
    std::string folder;
    try {
        folder = common::TempFolderPath().string();
    } catch (const std::filesystem::filesystem_error&) {
        folder = "/tmp";
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string UniqueTempName(const std::string& folder) {
    std::string path = folder + "XXXXXX";
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0) {
        return {};
    }
    close(descriptor);
    unlink(path.c_str());
    // For folder "/tmp/" and path "/tmp/ab12Cd", returns "ab12Cd".
    return path.substr(folder.size());
}

} // namespace quillot
