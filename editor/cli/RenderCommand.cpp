// joyvane-cli render MOVIE.swf [--frame N | --all] [--size WxH] -o OUT.png:
// draws frames of a movie headless, each the state the movie reaches when it
// plays from its first frame for that many frame times, actions included.
#include "editor/cli/Command.h"

#include "editor/cli/GuiApplication.h"
#include "editor/cli/SizeArguments.h"
#include "editor/document/FileReplacement.h"
#include "editor/export/MoviePlayback.h"
#include "editor/export/PngFile.h"

#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"

#include <QImage>

#include <filesystem>
#include <optional>
#include <ostream>

namespace cli {

namespace {

// Printed for --help and after every usage error.
constexpr std::string_view kUsage =
    "Usage: joyvane-cli render MOVIE.swf [--frame N | --all] [--size WxH] -o OUT.png\n"
    "  --frame N   the frame reached after N frame times from the start (default 0)\n"
    "  --all       every frame of the movie; OUT is a folder for frame_NNNNN.png files\n"
    "  --size WxH  the picture size in pixels (default: the stage size)\n";

// Frame is the number of frame times to advance, used only when all is false. An empty size means
// the stage size.
struct RenderArguments {
    std::filesystem::path movie;
    std::filesystem::path output;
    size_t frame = 0;
    bool all = false;
    std::optional<QSize> size;
};

// Returns the parsed arguments or a message saying what is wrong.
std::optional<RenderArguments> Parse(const std::vector<std::string>& arguments,
                                     std::string& problem) {
    RenderArguments parsed;
    bool frameGiven = false;
    // Options come in any order. A repeated -o or --frame keeps the last value; a second plain
    // argument fails.
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--all") {
            parsed.all = true;
        } else if (argument == "--frame" && hasValue) {
            auto frame = ParseCount(arguments[++index]);
            // 0 is allowed and renders the movie as loaded. The top value is the reader's own
            // frame limit.
            if (!frame || *frame > swf::limits::kMaxFrames) {
                problem = "--frame needs a frame number from 0 to " +
                          std::to_string(swf::limits::kMaxFrames);
                return std::nullopt;
            }
            parsed.frame = *frame;
            frameGiven = true;
        } else if (argument == "--size" && hasValue) {
            parsed.size = ParseSize(arguments[++index], kMaxRenderEdge);
            if (!parsed.size) {
                problem = "--size needs WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxRenderEdge);
                return std::nullopt;
            }
        } else if (argument == "-o" && hasValue) {
            parsed.output = arguments[++index];
        } else if (!argument.starts_with("-") && parsed.movie.empty()) {
            parsed.movie = argument;
        } else {
            problem = "unexpected argument \"" + argument.substr(0, 100) + "\"";
            return std::nullopt;
        }
    }
    if (parsed.movie.empty() || parsed.output.empty()) {
        problem = "a movie and -o OUT are needed";
        return std::nullopt;
    }
    // Tracked apart from the value, since --frame 0 equals the default and could not otherwise be
    // told from no --frame.
    if (parsed.all && frameGiven) {
        problem = "--frame and --all exclude each other";
        return std::nullopt;
    }
    return parsed;
}

// Written whole or not at all, and only over a regular file.
void SavePng(const QImage& image, const std::filesystem::path& path) {
    std::error_code error;
    // A folder or device at the path is refused before anything is written. If the status query
    // fails, exists returns false and writing goes ahead.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
        throw std::runtime_error(path.string() + " exists and is not a regular file");
    }
    // The PNG is written to a temporary path that the replacement supplies; only Commit puts it in
    // place of the output.
    joyvane::FileReplacement replacement(path, [&](const std::filesystem::path& temporary) {
        joyvane::WritePngFile(image, temporary);
    });
    replacement.Commit();
}

// Renders and returns what the movie could not show, which the picture lacks.
player::ProblemLog RenderFrames(const RenderArguments& arguments, std::ostream& out) {
    // Sound is silent here; only pictures are made.
    joyvane::MoviePlayback playback(arguments.movie, joyvane::OfflineSound::Silent);
    const QSize size = arguments.size.value_or(playback.StageSize());
    if (!arguments.all) {
        // Example: --frame 3 advances three frame times from the start, while --frame 0 renders
        // with no advance at all.
        for (size_t tick = 0; tick < arguments.frame; ++tick) {
            playback.Advance();
        }
        SavePng(playback.Render(size), arguments.output);
        // The frame printed is where playback actually is, which the movie's actions may make
        // differ from the number asked for.
        out << "frame " << playback.CurrentFrame() << " written to " << arguments.output.string()
            << "\n";
        return playback.Problems();
    }
    // Nothing happens when the folder already exists; a plain file at that path makes this throw.
    std::filesystem::create_directories(arguments.output);
    // Each frame is saved under FramePngName's name in the folder as it is drawn; the sound
    // samples passed along are ignored.
    joyvane::PlayOnceThrough(playback, size,
                             [&](size_t frame, const QImage& picture, std::span<const int16_t>) {
                                 SavePng(picture, arguments.output / joyvane::FramePngName(frame));
                                 return true;
                             });
    out << playback.FrameCount() << " frame(s) written to " << arguments.output.string() << "\n";
    return playback.Problems();
}

} // namespace

int RunRender(CommandContext& context) {
    if (context.arguments.size() == 1 && context.arguments[0] == "--help") {
        context.out << kUsage;
        return ExitSuccess;
    }
    std::string problem;
    std::optional<RenderArguments> arguments = Parse(context.arguments, problem);
    if (!arguments) {
        context.error << "joyvane-cli render: " << problem << "\n" << kUsage;
        return ExitUsage;
    }
    try {
        // Needed before any rendering, since text in edit fields needs a GUI application's font
        // database.
        EnsureGuiApplication();
        const player::ProblemLog problems = RenderFrames(*arguments, context.out);
        // Each recorded problem is printed with the movie's path.
        for (const player::Problem& problem : problems.Entries()) {
            context.error << "joyvane-cli render: " << arguments->movie.string() << ": "
                          << problem.words << " (" << problem.details << ")\n";
        }
        // When the log holds no more entries, one line says so.
        if (problems.Overflowed()) {
            context.error << "joyvane-cli render: " << arguments->movie.string()
                          << ": further problems are not listed\n";
        }
        // Any problem fails the run even though the pictures were written, because they lack what
        // the movie could not show.
        if (!problems.Empty()) {
            return ExitFailure;
        }
    } catch (const swf::ReadError& error) {
        context.error << "joyvane-cli render: " << arguments->movie.string() << ": " << error.what()
                      << " (" << error.details() << ")\n";
        return ExitFailure;
    } catch (const std::exception& error) {
        context.error << "joyvane-cli render: " << error.what() << "\n";
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace cli
