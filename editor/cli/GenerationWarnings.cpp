/*
 * Writes the warnings of a command that makes a movie to an error stream, each line starting with
 * the program and command name.
 */
#include "editor/cli/GenerationWarnings.h"

#include "editor/generation/ObjectLabel.h"

#include <ostream>

namespace cli {

void PrintGenerationWarnings(const joyvane::HeadlessHost& host, std::string_view command,
                             std::ostream& error) {
    for (const joyvane::HeadlessHost::Report& report : host.Reports())
        error << "joyvane-cli " << command << ": warning: "
              << (report.objectName ? joyvane::ObjectLabel(*report.objectName) : "the stage")
              << ": " << report.message << " " << report.reason << "\n";
}

void PrintCoverageWarnings(const std::vector<std::string>& lines, std::string_view command,
                           std::ostream& error) {
    for (const std::string& line : lines)
        error << "joyvane-cli " << command << ": warning: " << line << "\n";
}

} // namespace cli
