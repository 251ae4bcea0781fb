#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace swf {

// Why a movie, or a part of it, cannot be shown, in the kinds a person can
// tell apart and act on. Every ReadError and every limit met while playing
// is one of them; the exact cause stays in the error's details.
enum class ReadProblem {
    NotAMovie,
    Damaged,
    Unsupported,
    UnpacksTooLarge,
    FileTooLarge,
    TooManyTags,
    TooManyFrames,
    ShapeTooDetailed,
    TextTooLong,
    FontTooLarge,
    PictureTooLarge,
    PictureTooComplex,
    TooMuchToDecode,
    TooManyObjects,
    TooManyActions,
    SpritesTooDeep, // the last: kReadProblemCount follows it
};

inline constexpr std::size_t kReadProblemCount = std::size_t(ReadProblem::SpritesTooDeep) + 1;

// One row of the table of what people read: `words` says the problem in a
// sentence, with `claimedBytes`, the size a movie claims, for the problems
// that speak of one.
struct ProblemWording {
    ReadProblem problem;
    std::string (*words)(std::uint64_t claimedBytes);
};

// The whole table, one row per problem in the order of the enumeration.
std::span<const ProblemWording> ProblemWordings();

std::string PeopleWords(ReadProblem problem, std::uint64_t claimedBytes = 0);

} // namespace swf
