/*
 * Resolves the kernel's /proc/self/exe link to this program's file.
 */
#include "common/RunningProgram.h"

namespace common {

std::filesystem::path RunningProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

} // namespace common
