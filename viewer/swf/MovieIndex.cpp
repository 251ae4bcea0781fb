#include "viewer/swf/MovieIndex.h"

#include "viewer/swf/Movie.h"
#include "viewer/swf/ReadError.h"
#include "viewer/swf/TagNames.h"

#include <algorithm>

namespace swf {

namespace {

constexpr uint16_t kDefinitionCodes[] = {
    TagCode::DefineShape,     TagCode::DefineShape2,       TagCode::DefineShape3,
    TagCode::DefineShape4,    TagCode::DefineBits,         TagCode::DefineBitsJpeg2,
    TagCode::DefineBitsJpeg3, TagCode::DefineBitsLossless, TagCode::DefineBitsLossless2,
    TagCode::DefineFont,      TagCode::DefineFont2,        TagCode::DefineFont3,
    TagCode::DefineText,      TagCode::DefineText2,        TagCode::DefineEditText,
    TagCode::DefineButton,    TagCode::DefineButton2,      TagCode::DefineSprite,
    TagCode::DefineSound,
};

bool IsDefinition(uint16_t code) {
    return std::find(std::begin(kDefinitionCodes), std::end(kDefinitionCodes), code) !=
           std::end(kDefinitionCodes);
}

// Every tag that names a character starts with its identifier; a body too
// short to hold one defines nothing.
std::optional<uint16_t> LeadingId(const MovieIndex& movie, const TagEntry& tag) {
    if (tag.length < 2) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(movie.bytes[tag.bodyOffset] | movie.bytes[tag.bodyOffset + 1]
                                                                   << 8);
}

// The first tag of a kind for an identifier wins, as a player meets them.
void Remember(std::unordered_map<uint16_t, TagEntry>& table, const MovieIndex& movie,
              const TagEntry& tag) {
    if (auto id = LeadingId(movie, tag)) {
        table.try_emplace(*id, tag);
    }
}

void IndexDefinitions(MovieIndex& movie) {
    for (const TagEntry& tag : movie.timeline.tags) {
        if (IsDefinition(tag.code)) {
            Remember(movie.definitions, movie, tag);
        } else if (tag.code == TagCode::DefineFontInfo || tag.code == TagCode::DefineFontInfo2) {
            Remember(movie.fontInfos, movie, tag);
        } else if (tag.code == TagCode::DefineButtonCxform) {
            Remember(movie.buttonCxforms, movie, tag);
        } else if (tag.code == TagCode::DefineButtonSound) {
            Remember(movie.buttonSounds, movie, tag);
        } else if (tag.code == TagCode::JpegTables && !movie.jpegTables) {
            movie.jpegTables = tag;
        } else if (tag.code == TagCode::SetBackgroundColor && !movie.background &&
                   tag.length >= 3) {
            Reader body = movie.BodyReader(tag);
            movie.background = ReadRgb(body);
        }
    }
}

} // namespace

std::span<const uint8_t> MovieIndex::Body(const TagEntry& tag) const {
    return std::span<const uint8_t>(bytes).subspan(tag.bodyOffset, tag.length);
}

Reader MovieIndex::BodyReader(const TagEntry& tag) const {
    return Reader(Body(tag), tag.bodyOffset, tag.code);
}

namespace {

MovieIndex IndexUncompressedMovie(std::vector<uint8_t> bytes) {
    MovieIndex movie;
    movie.bytes = std::move(bytes);
    movie.header = ReadHeader(movie.bytes);
    // A length field that overstates the data is common in damaged movies;
    // the tags are read as far as the bytes go.
    const size_t end = std::min<size_t>(movie.bytes.size(), movie.header.fileLength);
    if (end < movie.header.headerLength) {
        throw ReadError("the file length " + std::to_string(movie.header.fileLength) +
                            " is shorter than the header",
                        std::nullopt, 4);
    }
    movie.timeline = IndexTags(movie.bytes, movie.header.headerLength, end, movie.tagBudget);
    IndexDefinitions(movie);
    return movie;
}

} // namespace

MovieIndex IndexMovie(std::span<const uint8_t> file) {
    return IndexUncompressedMovie(UncompressedMovie(file));
}

MovieIndex IndexMovieFile(const std::filesystem::path& path) {
    return IndexUncompressedMovie(TakeUncompressedMovie(ReadMovieBytes(path)));
}

} // namespace swf
