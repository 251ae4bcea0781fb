#pragma once

#include <string>

namespace common {

// "Version 3.5 (Build 0)": the version this build of the programs was made
// as, which the About boxes of the editor and the Player show.
std::string VersionText();

} // namespace common
