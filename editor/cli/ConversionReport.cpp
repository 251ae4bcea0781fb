/*
 * Turns a pack or unpack result into output and an exit status. Only the Converted status
 * succeeds. Any other status writes its message and reason to standard error and returns
 * ExitFailure.
 */
#include "editor/cli/ConversionReport.h"

#include <ostream>

namespace cli {

int ReportConversion(CommandContext& context, std::string_view command,
                     const joyvane::ConversionResult& result) {
    if (result.status == joyvane::ConversionStatus::Converted) {
        context.out << result.target.string() << ": " << joyvane::UserMessage(result.status)
                    << "\n";
        if (!result.notice.empty())
            context.out << result.notice << "\n";
        return ExitSuccess;
    }
    context.error << "joyvane-cli " << command << ": " << joyvane::UserMessage(result.status) << " "
                  << result.reason << "\n";
    return ExitFailure;
}

} // namespace cli
