#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace fuzzsupport {

// One file in memory for the whole run, rewritten for every input and
// opened by its name, as the code under test opens a user's file.
inline std::string WriteScratchInput(const uint8_t* data, size_t size) {
    static const int handle = ::memfd_create("fuzz_input", MFD_CLOEXEC);
    if (handle < 0 || ::ftruncate(handle, 0) != 0 ||
        (size > 0 && ::pwrite(handle, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    return "/proc/self/fd/" + std::to_string(handle);
}

// A folder of the run's own for what the code under test writes, removed
// when the run ends.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "joyvane-fuzz-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr)
                std::abort();
            path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

} // namespace fuzzsupport
