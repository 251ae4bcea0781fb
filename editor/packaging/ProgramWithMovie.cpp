#include "editor/packaging/ProgramWithMovie.h"

#include "editor/packaging/ConversionTarget.h"

#include "common/NewFile.h"
#include "common/ReadOnlyFile.h"
#include "editor/document/FileReplacement.h"

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace joyvane {

namespace {

// The packed program is our Player or screen-saver stub, which link the Qt 6
// libraries of the system rather than carrying them: the computer that runs
// a card needs them installed, as it once needed the player control.
constexpr char kRuntimeNotice[] =
    "The card needs the Qt 6 runtime libraries on the computer that opens it.";

// Whoever may read the file may run it, as a program copied by hand would
// be; a replaced file keeps its owner's other choices.
void MakeExecutable(const std::filesystem::path& file) {
    struct stat status {};
    const mode_t readBits = S_IRUSR | S_IRGRP | S_IROTH;
    const int executeShift = 2; // from each read bit to its execute bit
    if (::stat(file.c_str(), &status) != 0 ||
        ::chmod(file.c_str(), status.st_mode | (status.st_mode & readBits) >> executeShift) != 0)
        throw std::runtime_error("Cannot make \"" + file.string() +
                                 "\" executable: " + std::generic_category().message(errno) + ".");
}

std::optional<common::ReadOnlyFile> OpenProgram(const std::filesystem::path& program,
                                                std::string& reason) {
    try {
        return std::optional<common::ReadOnlyFile>(std::in_place, program);
    } catch (const std::runtime_error& error) {
        reason = error.what();
        return std::nullopt;
    }
}

// The trailer's length field has 32 bits; a longer movie is refused before
// anything is written rather than recorded with a wrong length.
void RefuseTooLong(const common::ReadOnlyFile& movie, common::TrailerLayout layout) {
    if (movie.Size() > common::LongestAppendedMovie(layout))
        throw std::runtime_error("Cannot pack \"" + movie.Path().string() + "\": it has " +
                                 std::to_string(movie.Size()) + " bytes, and " +
                                 std::to_string(common::LongestAppendedMovie(layout)) +
                                 " is the most that the trailer can name.");
}

void WriteProgramWithMovie(const std::filesystem::path& file, const common::ReadOnlyFile& program,
                           const common::ReadOnlyFile& movie,
                           const std::vector<std::uint8_t>& trailer) {
    common::NewFile output(file);
    program.CopyTo(0, program.Size(), output);
    movie.CopyTo(0, movie.Size(), output);
    output.Write(trailer);
    output.Close();
}

} // namespace

ConversionResult AppendMovieToProgram(const std::filesystem::path& program,
                                      const std::filesystem::path& movie,
                                      const std::filesystem::path& target,
                                      const std::filesystem::path& defaultExtension,
                                      common::TrailerLayout layout) {
    const common::ReadOnlyFile movieFile(movie);
    RefuseTooLong(movieFile, layout);
    const std::vector<std::uint8_t> trailer = common::MakeTrailer(layout, movieFile.Size());
    const std::filesystem::path chosen =
        ConversionTarget(target, defaultExtension, {movie, program});
    std::string reason;
    const std::optional<common::ReadOnlyFile> programFile = OpenProgram(program, reason);
    if (!programFile)
        return {ConversionStatus::ProgramCopyFailed, chosen, reason, {}};
    FileReplacement replacement(chosen, [&](const std::filesystem::path& temporaryFile) {
        WriteProgramWithMovie(temporaryFile, *programFile, movieFile, trailer);
    });
    MakeExecutable(FileReplacement::TemporaryPathBeside(chosen));
    replacement.Commit();
    return {ConversionStatus::Converted, chosen, {}, kRuntimeNotice};
}

} // namespace joyvane
