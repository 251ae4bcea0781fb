// joyvane-cli share CARD.jvd|MOVIE.swf -o FOLDER [--mp4] [--gif] [--png]
// [--html] [--size WxH]: the card as a video, an animated GIF, pictures and a
// web page, for people who cannot play a movie.
#include "editor/cli/Command.h"
#include "editor/cli/GenerationWarnings.h"
#include "editor/cli/GuiApplication.h"
#include "editor/cli/InterruptFlag.h"
#include "editor/cli/SharedMovie.h"
#include "editor/cli/SizeArguments.h"

#include "editor/export/ShareJob.h"

#include "viewer/swf/ReadError.h"

#include <ostream>

namespace cli {

namespace {

// Printed for --help, and after the problem for every usage error.
constexpr std::string_view kUsage =
    "Usage: joyvane-cli share CARD.jvd|MOVIE.swf -o FOLDER [--mp4] [--gif] [--png] [--html] "
    "[--size WxH]\n"
    "  --mp4       an H.264 video with the card's sound\n"
    "  --gif       an animated GIF\n"
    "  --png       every frame as a PNG picture, in NAME-frames/\n"
    "  --html      index.html, which plays the video, with the movie and the self-running card\n"
    "  --size WxH  the pictures' size (default: twice the stage)\n"
    "Without a form, every form is written. NAME.png, the last frame, is the poster.\n";
// The bound passed to ParseSize, so each side given by --size lies between 1 and 4096.
constexpr int kLargestShareSide = 4096;

// Parse fills the source and the request's folder, size, forms and name; RunShared adds the movie
// file and whether it loops.
struct ShareArguments {
    std::filesystem::path source;
    joyvane::ShareRequest request;
};

// Anything that is not a form switch gives nullopt, so Parse goes on to try the other meanings.
std::optional<joyvane::ShareForm> FormSwitch(const std::string& argument) {
    if (argument == "--mp4")
        return joyvane::ShareForm::Mp4;
    if (argument == "--gif")
        return joyvane::ShareForm::Gif;
    if (argument == "--png")
        return joyvane::ShareForm::Png;
    if (argument == "--html")
        return joyvane::ShareForm::WebPage;
    return std::nullopt;
}

std::optional<ShareArguments> Parse(const std::vector<std::string>& arguments,
                                    std::string& problem) {
    ShareArguments parsed;
    // The switches are ORed together, so repeating a switch changes nothing.
    unsigned forms = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // A "--size" or "-o" given last has no value; it then falls through to the final branch
        // and is reported as an unexpected argument.
        const bool hasValue = index + 1 < arguments.size();
        if (const auto form = FormSwitch(argument)) {
            forms |= unsigned(*form);
        } else if (argument == "--size" && hasValue) {
            // Incrementing the index takes the value in, so the loop does not read it again as an
            // argument.
            parsed.request.size = ParseSize(arguments[++index], kLargestShareSide);
            if (!parsed.request.size) {
                problem =
                    "--size needs WIDTHxHEIGHT, each 1 to " + std::to_string(kLargestShareSide);
                return std::nullopt;
            }
        } else if (argument == "-o" && hasValue && parsed.request.folder.empty()) {
            parsed.request.folder = arguments[++index];
        } else if (!argument.starts_with("-") && parsed.source.empty()) {
            parsed.source = argument;
        } else {
            // At most 100 characters of the argument are echoed back.
            problem = "unexpected argument \"" + argument.substr(0, 100) + "\"";
            return std::nullopt;
        }
    }
    if (parsed.source.empty() || parsed.request.folder.empty()) {
        problem = "a card or movie and -o FOLDER are needed";
        return std::nullopt;
    }
    // With no form switch, every form is written; for example, "--gif --png" asks for the GIF and
    // the PNG frames only.
    parsed.request.forms = forms == 0 ? joyvane::kEveryShareForm : forms;
    // The stem names the outputs: "cards/Birthday.jvd" gives "Birthday", hence Birthday.png as the
    // poster.
    parsed.request.name = parsed.source.stem().string();
    return parsed;
}

int RunShared(ShareArguments& arguments, CommandContext& context) {
    joyvane::HeadlessHost host;
    // For a card this compiles it now, so a read or compile failure throws before any output is
    // started; the movie stays in scope while Share reads the file it names.
    const SharedMovie movie(arguments.source, host);
    PrintGenerationWarnings(host, "share", context.error);
    // For a movie file the coverage lines are empty, since only a card fills them.
    PrintCoverageWarnings(movie.CoverageLines(), "share", context.error);
    arguments.request.movie = movie.Movie();
    arguments.request.loops = movie.Loops();
    EnsureGuiApplication();
    const InterruptFlag interrupt;
    const joyvane::ShareResult result =
        joyvane::Share(arguments.request, {.progress = {}, .cancel = &interrupt.Raised()});
    // Problems are reported whatever the outcome, each one prefixed with the source file.
    for (const std::string& problem : result.problems) {
        context.error << "joyvane-cli share: " << arguments.source.string() << ": " << problem
                      << "\n";
    }
    // A cancelled share prints none of the written names and counts as a failure.
    if (result.outcome == joyvane::ShareOutcome::Cancelled) {
        context.error << "joyvane-cli share: interrupted; " << arguments.request.folder.string()
                      << " is left as it was\n";
        return ExitFailure;
    }
    for (const std::string& name : result.names) {
        context.out << "wrote " << (arguments.request.folder / name).string() << "\n";
    }
    // Any problem makes the exit a failure, even when some files were written.
    return result.problems.empty() ? ExitSuccess : ExitFailure;
}

} // namespace

int RunShare(CommandContext& context) {
    // --help counts only as the sole argument; alongside others, Parse rejects it as unexpected.
    if (context.arguments.size() == 1 && context.arguments[0] == "--help") {
        context.out << kUsage;
        return ExitSuccess;
    }
    std::string problem;
    std::optional<ShareArguments> arguments = Parse(context.arguments, problem);
    if (!arguments) {
        context.error << "joyvane-cli share: " << problem << "\n" << kUsage;
        // ExitUsage keeps bad arguments apart from failures while sharing.
        return ExitUsage;
    }
    try {
        return RunShared(*arguments, context);
    } catch (const swf::ReadError& error) {
        context.error << "joyvane-cli share: " << arguments->source.string() << ": " << error.what()
                      << " (" << error.details() << ")\n";
    } catch (const std::exception& error) {
        context.error << "joyvane-cli share: " << arguments->source.string() << ": " << error.what()
                      << "\n";
    }
    // Reached only after an exception has been reported.
    return ExitFailure;
}

} // namespace cli
