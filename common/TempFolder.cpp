/*
 * Checks four environment variables in turn, treats an empty value as unset, and then asks the
 * standard library.
 */
#include "common/TempFolder.h"

#include <cstdlib>

namespace common {

std::filesystem::path TempFolderPath() {
    for (const char* name : {"temp", "TEMP", "TMP", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return std::filesystem::temp_directory_path();
}

} // namespace common
