/*
 * Packs a movie into a copy of the Player through the shared appending routine, and unpacks by
 * finding the card's trailer and copying only the movie bytes it names into a staged file that
 * replaces the target on commit.
 */
#include "editor/packaging/SelfRunningCard.h"

#include "editor/packaging/ConversionTarget.h"
#include "editor/packaging/ProgramWithMovie.h"

#include "common/MovieTrailer.h"
#include "common/NewFile.h"
#include "common/ReadOnlyFile.h"
#include "editor/document/FileReplacement.h"

#include <stdexcept>
#include <string>

namespace joyvane {

namespace {

// Reports a trailer whose length exceeds the bytes before it: a length of 500 with 300 bytes
// before the trailer gives this error.
[[noreturn]] void ThrowDamaged(const std::filesystem::path& card,
                               const common::AppendedMovie& movie) {
    throw std::runtime_error("The self-running card \"" + card.string() +
                             "\" is damaged: its trailer names a movie of " +
                             std::to_string(movie.length) + " bytes, but only " +
                             std::to_string(movie.bytesBeforeTrailer) +
                             " bytes stand before the trailer.");
}

} // namespace

ConversionResult PackSelfRunningCard(const std::filesystem::path& movie,
                                     const std::filesystem::path& target,
                                     const std::filesystem::path& player) {
    return AppendMovieToProgram(player, movie, target, ".exe",
                                common::TrailerLayout::SelfRunningCard);
}

ConversionResult UnpackSelfRunningCard(const std::filesystem::path& card,
                                       const std::filesystem::path& target) {
    const common::ReadOnlyFile cardFile(card);
    const common::AppendedMovie movie =
        common::FindAppendedMovie(common::TrailerLayout::SelfRunningCard, cardFile);
    // Chosen before the status checks, so even UnknownExecutable carries the target, and a target
    // that is the card itself throws first.
    const std::filesystem::path chosen = ConversionTarget(target, ".swf", {card});
    if (movie.status == common::TrailerStatus::Missing)
        return {ConversionStatus::UnknownExecutable,
                chosen,
                "\"" + card.string() + "\" does not end with the trailer of a self-running card.",
                {}};
    if (movie.status == common::TrailerStatus::LengthBeyondFile)
        ThrowDamaged(card, movie);
    FileReplacement replacement(chosen, [&](const std::filesystem::path& temporaryFile) {
        common::NewFile output(temporaryFile);
        // Copies only the movie's bytes, leaving out the program bytes before them and the trailer
        // after.
        cardFile.CopyTo(movie.offset, movie.length, output);
        output.Close();
    });
    // Until here the old target is untouched, so a throw from the writer leaves it as it was.
    replacement.Commit();
    return {ConversionStatus::Converted, chosen, {}, {}};
}

} // namespace joyvane
