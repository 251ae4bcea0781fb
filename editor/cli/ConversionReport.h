#pragma once

#include "editor/cli/Command.h"
#include "editor/packaging/ConversionResult.h"

namespace cli {

// Prints how a pack or unpack ended with the conversion dialogs' own texts:
// the target and "File has been converted successfully!" on standard output,
// and the result's notice on a line of its own; or the failure's text and its
// reason on standard error. Returns the exit status.
int ReportConversion(CommandContext& context, std::string_view command,
                     const joyvane::ConversionResult& result);

} // namespace cli
