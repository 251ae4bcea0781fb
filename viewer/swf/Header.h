#pragma once

#include "viewer/swf/Geometry.h"
#include "viewer/swf/ReadLimits.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace swf {

// The SWF file header.
struct Header {
    std::string signature{}; // "FWS", or "CWS" for a zlib-compressed movie
    uint8_t version = 0;
    uint32_t fileLength = 0; // of the uncompressed movie, header included
    Rect frameRect{};        // twips
    uint16_t frameRate = 0;  // raw 8.8 fixed point
    uint16_t frameCount = 0;
    size_t headerLength = 0; // bytes up to the first tag; varies with the RECT
    bool operator==(const Header&) const = default;
};

// Whether `start`, the first bytes of a file, begins as a movie does: "FWS"
// or "CWS".
bool HasMovieSignature(std::span<const uint8_t> start);

// The movie's bytes in uncompressed (FWS-layout) form: the input itself for
// "FWS", the first 8 bytes plus the inflated rest for "CWS". Inflating stops
// at the header's file length (at most limits::kMaxInflatedBytes). Throws ReadError on
// an unknown signature or a damaged or short compressed stream.
std::vector<uint8_t> UncompressedMovie(std::span<const uint8_t> file);
// The same for bytes the caller gives up: an uncompressed movie is taken
// over as it is instead of copied.
std::vector<uint8_t> TakeUncompressedMovie(std::vector<uint8_t> file);

// The first `count` bytes of the movie in uncompressed form, from the start of
// its file as far as the caller read it: for "CWS" only as much is inflated
// as they need, so a look at the header costs little whatever the movie's
// size. Fewer bytes come back when the movie is shorter. Throws ReadError on
// an unknown signature, or when a compressed `start` ends before `count`
// bytes are inflated.
std::vector<uint8_t> UncompressedStart(std::span<const uint8_t> start, size_t count);

// Reads the header from an uncompressed movie.
Header ReadHeader(std::span<const uint8_t> movie);

std::ostream& operator<<(std::ostream& out, const Header& header);

} // namespace swf
