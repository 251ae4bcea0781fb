#pragma once

#include <filesystem>

namespace joyvane {

// The programs that packing copies: installed beside the editor and the
// command-line front end, in the build's bin/ folder.
enum class CompanionProgram { Player, ScreenSaverStub };

std::filesystem::path CompanionProgramPath(CompanionProgram program);

} // namespace joyvane
