/*
 * Locates a companion program in the running program's folder: Player maps to "Player", every
 * other value to "Velmora".
 */
#include "editor/packaging/CompanionProgram.h"

#include "common/RunningProgram.h"

namespace joyvane {

std::filesystem::path CompanionProgramPath(CompanionProgram program) {
    const char* name = program == CompanionProgram::Player ? "Player" : "Velmora";
    return common::RunningProgramPath().parent_path() / name;
}

} // namespace joyvane
