// joyvane-cli pack MOVIE.swf [--screen-saver] [-o OUT] and unpack CARD.exe
// [-o MOVIE.swf]: the conversions of the editor's "Convert Swf To Exe" and
// "Convert Exe To Swf" dialogs, and the screen-saver file. Faults without a
// dialog text of their own rise to main, which prints them.
#include "editor/cli/Command.h"
#include "editor/cli/ConversionReport.h"
#include "editor/cli/FileArguments.h"

#include "editor/packaging/ScreenSaverFile.h"
#include "editor/packaging/SelfRunningCard.h"

#include <ostream>

namespace cli {

namespace {

constexpr std::string_view kPackUsage = "joyvane-cli pack MOVIE.swf [--screen-saver] [-o OUT]";
constexpr std::string_view kUnpackUsage = "joyvane-cli unpack CARD.exe [-o MOVIE.swf]";

constexpr std::string_view kScreenSaverSwitch = "--screen-saver";

bool AskedForHelp(CommandContext& context, std::string_view usage) {
    if (context.arguments.size() != 1 || context.arguments[0] != "--help")
        return false;
    context.out << "Usage: " << usage << "\n";
    return true;
}

int UsageError(CommandContext& context, std::string_view command, std::string_view usage) {
    context.error << "joyvane-cli " << command << ": expected one file and at most one -o OUT ("
                  << usage << ")\n";
    return ExitUsage;
}

} // namespace

int RunPack(CommandContext& context) {
    if (AskedForHelp(context, kPackUsage))
        return ExitSuccess;
    const auto arguments = ParseFileArguments(context.arguments, {kScreenSaverSwitch});
    if (!arguments)
        return UsageError(context, "pack", kPackUsage);
    const joyvane::ConversionResult result =
        arguments->Has(kScreenSaverSwitch)
            ? joyvane::BuildScreenSaverFile(arguments->input, arguments->output)
            : joyvane::PackSelfRunningCard(arguments->input, arguments->output);
    return ReportConversion(context, "pack", result);
}

int RunUnpack(CommandContext& context) {
    if (AskedForHelp(context, kUnpackUsage))
        return ExitSuccess;
    const auto arguments = ParseFileArguments(context.arguments);
    if (!arguments)
        return UsageError(context, "unpack", kUnpackUsage);
    return ReportConversion(context, "unpack",
                            joyvane::UnpackSelfRunningCard(arguments->input, arguments->output));
}

} // namespace cli
