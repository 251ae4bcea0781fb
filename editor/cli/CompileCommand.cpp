// joyvane-cli compile CARD.jvd [-o MOVIE.swf]: compiles a saved card, with
// its media files beside it, into a movie.
#include "common/PrivateFolder.h"
#include "editor/cli/Command.h"
#include "editor/cli/FileArguments.h"
#include "editor/cli/GenerationWarnings.h"
#include "editor/cli/MovieTarget.h"

#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/HeadlessHost.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/TFlashCard.h"

#include "common/ReadOnlyFile.h"
#include "common/StageProbe.h"
#include "editor/document/CardDocument.h"
#include "editor/document/FileReplacement.h"
#include "editor/export/CardGlyphCoverage.h"

#include "viewer/swf/Header.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace cli {

namespace {

constexpr std::string_view kUsage = "Usage: joyvane-cli compile CARD.jvd [-o MOVIE.swf]\n";

// Without -o the movie goes beside the card.
std::optional<FileArguments> ParseArguments(const std::vector<std::string>& arguments) {
    std::optional<FileArguments> parsed = ParseFileArguments(arguments);
    if (parsed && parsed->output.empty())
        parsed->output = std::filesystem::path(parsed->input).replace_extension(".swf");
    return parsed;
}

// The header of the staged movie, read before it replaces the old one, so
// that a movie which cannot be read back leaves the old file in place. Only
// the header's bytes are read, whatever the movie's size.
swf::Header ReadStagedHeader(const std::filesystem::path& movieFile) {
    constexpr std::uint64_t kFrameRateAndCountBytes = 4;
    constexpr std::uint64_t kLongestHeaderBytes =
        common::kFrameRectangleOffset + common::kFrameRectangleBytes + kFrameRateAndCountBytes;
    const common::ReadOnlyFile file(movieFile);
    std::vector<std::uint8_t> bytes(std::min(file.Size(), kLongestHeaderBytes));
    file.ReadAt(0, bytes);
    return swf::ReadHeader(bytes);
}

// The target is checked before anything is written; the movie replaces an
// older one only once it is written whole.
swf::Header Compile(const FileArguments& arguments, joyvane::HeadlessHost& host,
                    std::ostream& error) {
    common::PrivateFolder workingFolder("joyvane-compile");
    joyvane::CardDocument document(workingFolder.Path());
    document.Open(arguments.input);
    CheckMovieTarget(arguments.output, arguments.input, document.MediaFiles());
    PrintCoverageWarnings(joyvane::CoverageLines(joyvane::CardGlyphCoverage(document)), "compile",
                          error);
    joyvane::ClockRandomSource random;
    joyvane::TFlashCard driver(document, std::make_unique<joyvane::QuillotPool>(), random, host);
    swf::Header header;
    joyvane::FileReplacement movie(arguments.output, [&](const std::filesystem::path& file) {
        driver.MakeSwf(file);
        header = ReadStagedHeader(file);
    });
    movie.Commit();
    return header;
}

} // namespace

int RunCompile(CommandContext& context) {
    if (context.arguments.size() == 1 && context.arguments[0] == "--help") {
        context.out << kUsage;
        return ExitSuccess;
    }
    const std::optional<FileArguments> arguments = ParseArguments(context.arguments);
    if (!arguments) {
        context.error
            << "joyvane-cli compile: expected one card file and at most one -o MOVIE.swf ("
            << kUsage.substr(0, kUsage.size() - 1) << ")\n";
        return ExitUsage;
    }
    joyvane::HeadlessHost host;
    swf::Header header;
    try {
        header = Compile(*arguments, host, context.error);
    } catch (const std::exception& error) {
        context.error << "joyvane-cli compile: " << arguments->input.string() << ": "
                      << error.what() << "\n";
        return ExitFailure;
    }
    PrintGenerationWarnings(host, "compile", context.error);
    context.out << "wrote " << arguments->output.string() << " (" << header.frameCount
                << " frames, " << header.fileLength << " bytes)\n";
    return ExitSuccess;
}

} // namespace cli
