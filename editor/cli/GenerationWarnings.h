#pragma once

#include "editor/generation/HeadlessHost.h"

#include <iosfwd>
#include <string_view>

namespace cli {

// One line on `error` for each picture, sound or stage setting the movie was
// made without, as "joyvane-cli COMMAND: warning: OBJECT: message reason".
void PrintGenerationWarnings(const joyvane::HeadlessHost& host, std::string_view command,
                             std::ostream& error);

} // namespace cli
