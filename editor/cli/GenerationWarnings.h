#pragma once

#include "editor/generation/HeadlessHost.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// One line on `error` for each picture, sound or stage setting the movie was
// made without, as "joyvane-cli COMMAND: warning: OBJECT: message reason".
void PrintGenerationWarnings(const joyvane::HeadlessHost& host, std::string_view command,
                             std::ostream& error);

// One warning line for each character of a text that its font lacks, as
// CoverageLines words them, before the movie is made.
void PrintCoverageWarnings(const std::vector<std::string>& lines, std::string_view command,
                           std::ostream& error);

} // namespace cli
