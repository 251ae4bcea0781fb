#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace common {

class ReadOnlyFile;

// A program file can carry a movie appended to its end, found again from a
// trailer after it (all integers little-endian):
//  - a self-running card: the Player, the movie of N bytes, the marker
//    0xFA123456 and N as unsigned 32-bit integers;
//  - a screen-saver file: the screen-saver stub, the movie of N bytes and
//    L = N + 4 as an unsigned 32-bit integer, the distance from the end of
//    the file back to the movie.
// The program's own length is never stored.
enum class TrailerLayout { SelfRunningCard, ScreenSaver };

inline constexpr std::uint32_t kSelfRunningCardMarker = 0xFA123456;

enum class TrailerStatus {
    Found,
    Missing,          // too short for a trailer, no marker, or a length that cannot be
    LengthBeyondFile, // the trailer names more bytes than stand before it
};

struct AppendedMovie {
    TrailerStatus status = TrailerStatus::Missing;
    std::uint64_t offset = 0; // the movie's first byte, when found
    std::uint64_t length = 0; // the movie's length: found, or named by a trailer that lies
    std::uint64_t bytesBeforeTrailer = 0;
};

std::size_t TrailerBytes(TrailerLayout layout);

// The longest movie whose length the layout's 32-bit field can hold.
std::uint64_t LongestAppendedMovie(TrailerLayout layout);

// The trailer that follows a movie of `movieLength` bytes. A movie longer than
// LongestAppendedMovie throws std::length_error.
std::vector<std::uint8_t> MakeTrailer(TrailerLayout layout, std::uint64_t movieLength);

// Where the movie stands in a whole file, read from its trailer. Only the
// trailer's bytes are read; a length that reaches beyond the file's start is
// reported, never followed.
AppendedMovie FindAppendedMovie(TrailerLayout layout, std::span<const std::uint8_t> file);
AppendedMovie FindAppendedMovie(TrailerLayout layout, const ReadOnlyFile& file);

} // namespace common
