// joyvane-cli probe MOVIE: the stage size in pixels, as the editor's preview
// and the Player read it to size their windows. Those only probe movies that
// they made or took out of a card themselves; the command takes any file a
// user names, so it first makes sure that the file holds a movie: a plain
// one, a compressed one, or the one inside a self-running card.
#include "editor/cli/Command.h"

#include "common/MovieTrailer.h"
#include "common/ReadOnlyFile.h"
#include "common/StageProbe.h"
#include "viewer/swf/Header.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

namespace cli {

namespace {

// The header up to its frame count: signature, version and length, the frame
// rectangle at its widest, frame rate and frame count.
constexpr std::size_t kLongestHeaderBytes = common::kShortestProbedMovie + 4;
constexpr std::uint64_t kSignatureBytes = 3;
// How much of a compressed movie is read to inflate its header: far more than
// any encoder spends on so few bytes, and still little to read.
constexpr std::uint64_t kCompressedHeaderBytes = 64 * 1024;

struct MovieRange {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

std::vector<std::uint8_t> ReadStart(const common::ReadOnlyFile& file, MovieRange movie,
                                    std::uint64_t count) {
    std::vector<std::uint8_t> bytes(std::min(movie.length, count));
    file.ReadAt(movie.offset, bytes);
    return bytes;
}

// The whole file when it starts as a movie does, else the movie that a
// self-running card carries; whether that one is a movie is told when its
// header is read.
MovieRange FindMovie(const common::ReadOnlyFile& file) {
    const MovieRange whole{0, file.Size()};
    if (file.Size() == 0)
        throw std::runtime_error("The file is empty, so it is not a movie.");
    if (swf::HasMovieSignature(ReadStart(file, whole, kSignatureBytes)))
        return whole;
    const common::AppendedMovie appended =
        common::FindAppendedMovie(common::TrailerLayout::SelfRunningCard, file);
    if (appended.status != common::TrailerStatus::Found)
        throw std::runtime_error("It is not a movie: it starts neither with FWS nor with CWS, and "
                                 "it is no self-running card.");
    return {appended.offset, appended.length};
}

// A plain movie's header says how long it is, so a file cut short on its way
// (a broken download, a full disk) is told apart from a whole movie.
void RefuseCutShort(const std::vector<std::uint8_t>& start, MovieRange movie) {
    const swf::Header header = swf::ReadHeader(start);
    if (header.signature == "FWS" && header.fileLength > movie.length)
        throw std::runtime_error("The movie is cut short: its header gives " +
                                 std::to_string(header.fileLength) + " bytes, but only " +
                                 std::to_string(movie.length) + " are there.");
}

common::StageSize ProbeMovie(const common::ReadOnlyFile& file) {
    const MovieRange movie = FindMovie(file);
    const std::vector<std::uint8_t> start =
        swf::UncompressedStart(ReadStart(file, movie, kCompressedHeaderBytes), kLongestHeaderBytes);
    const common::StageSize stage = common::ProbeStage(start);
    RefuseCutShort(start, movie);
    return stage;
}

} // namespace

int RunProbe(CommandContext& context) {
    if (context.arguments.size() == 1 && context.arguments[0] == "--help") {
        context.out << "Usage: joyvane-cli probe MOVIE.swf\n";
        return ExitSuccess;
    }
    if (context.arguments.size() != 1) {
        context.error << "joyvane-cli probe: expected one movie file (usage: joyvane-cli probe "
                         "MOVIE.swf)\n";
        return ExitUsage;
    }
    // A file that cannot be opened is named by the error that says so.
    const common::ReadOnlyFile file(context.arguments[0]);
    try {
        const common::StageSize stage = ProbeMovie(file);
        context.out << stage.widthPixels << " x " << stage.heightPixels << "\n";
    } catch (const std::exception& error) {
        context.error << "joyvane-cli probe: " << file.Path().string() << ": " << error.what()
                      << "\n";
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace cli
