// Damaged and hostile movies: every prefix and every single-bit change of a
// small movie, lying compressed lengths, and small files that decode to
// millions of records all end with a picture or a clear message, within the
// limits of ReadLimits.h.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include "viewer/swf/Movie.h"
#include "viewer/swf/MovieIndex.h"
#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

// Shapes of every version, a lossless bitmap fill, a sprite, a clip layer, a
// label, actions, a removal and a compressed copy of itself would not fit:
// the CWS form is swept separately.
Bytes VarietyMovie() {
    const Bytes spriteTags =
        Concat({PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame(),
                PlaceObject2({.depth = 1, .translateX = 400}), ShowFrame(), EndTag()});
    return MovieBytes(
        Concat({BackgroundTag({10, 20, 30}), RectangleShape(1, 1, 0, 0, 400, 400, {255, 0, 0}),
                RectangleShape(4, 2, 100, 100, 900, 500, {0, 255, 0, 128}),
                ColorMappedBitmap(3, 3, 2, {1, 2, 3}, {4, 5, 6}),
                BitmapFilledShape(4, 3, 0x41, 600, 400, 100), SpriteTag(5, 2, spriteTags),
                PlaceObject2({.depth = 1, .characterId = 2, .clipDepth = 3}),
                PlaceObject2({.depth = 2, .characterId = 5}),
                PlaceObject2({.depth = 4, .characterId = 4, .translateX = 2000}),
                FrameLabelTag("two"), ShowFrame(), RemoveObject2(4),
                DoActionTag({0x8C, 0x04, 0x00, 't', 'w', 'o', 0x00}), ShowFrame(), EndTag()}),
        2);
}

// Reads, plays a few frames and draws: whatever the bytes, this returns.
// Returns whether the movie could be read at all.
bool PlayAndDraw(const Bytes& file) {
    std::unique_ptr<player::Player> player;
    try {
        player = PlayerOf(file);
    } catch (const swf::ReadError&) {
        return false;
    }
    for (int tick = 0; tick < 3; ++tick) {
        player->Tick();
    }
    Draw(*player, 110, 80);
    return true;
}

TEST(HostileInput, EveryPrefixEndsCleanly) {
    size_t played = 0;
    for (const Bytes& movie : {VarietyMovie(), Compress(VarietyMovie())}) {
        for (size_t length = 0; length < movie.size(); ++length) {
            SCOPED_TRACE(length);
            played += PlayAndDraw(Bytes(movie.begin(), movie.begin() + length));
        }
    }
    EXPECT_GT(played, VarietyMovie().size() / 2) << "most prefixes are shown as far as they go";
}

TEST(HostileInput, EverySingleBitChangeEndsCleanly) {
    const Bytes movie = VarietyMovie();
    size_t played = 0;
    for (size_t bit = 0; bit < movie.size() * 8; ++bit) {
        SCOPED_TRACE(bit);
        Bytes damaged = movie;
        damaged[bit / 8] ^= uint8_t(1 << bit % 8);
        played += PlayAndDraw(damaged);
    }
    EXPECT_GT(played, movie.size() * 4) << "most changed movies are still shown";
}

std::string IndexError(const Bytes& file) {
    try {
        swf::IndexMovie(file);
    } catch (const swf::ReadError& error) {
        return error.details();
    }
    return "no error";
}

Bytes WithLengthField(Bytes file, uint32_t length) {
    for (int index = 0; index < 4; ++index) {
        file[4 + index] = uint8_t(length >> (8 * index));
    }
    return file;
}

TEST(HostileInput, CompressedMovieClaimingFourGigabytesIsRefusedBeforeInflating) {
    const Bytes bomb = WithLengthField(Compress(VarietyMovie()), 0xFFFFFFFFu);
    EXPECT_NE(IndexError(bomb).find("kMaxInflatedBytes"), std::string::npos) << IndexError(bomb);
}

TEST(HostileInput, ZlibBombInflatesOnlyAsFarAsItsLength) {
    // 16 MB of zeros after a valid header, compressed to a few kilobytes; the
    // header claims only the movie's own length.
    const Bytes movie = MovieBytes(Concat({ShowFrame(), EndTag()}), 1);
    Bytes padded = movie;
    padded.resize(movie.size() + (16u << 20), 0);
    const Bytes bomb = WithLengthField(Compress(padded), uint32_t(movie.size()));
    ASSERT_LT(bomb.size(), 40'000u);
    const swf::MovieIndex index = swf::IndexMovie(bomb);
    EXPECT_EQ(index.bytes.size(), movie.size());
}

// A compressed movie of a few kilobytes: a header and one tag repeated.
Bytes Repeated(const Bytes& prefix, const Bytes& unit, size_t count, const Bytes& suffix) {
    Bytes tags = prefix;
    tags.reserve(prefix.size() + unit.size() * count + suffix.size());
    for (size_t index = 0; index < count; ++index) {
        tags.insert(tags.end(), unit.begin(), unit.end());
    }
    tags.insert(tags.end(), suffix.begin(), suffix.end());
    return Compress(MovieBytes(tags, 1));
}

TEST(HostileInput, MillionsOfFramesStopAtTheFrameLimit) {
    const Bytes movie = Repeated({}, ShowFrame(), 10'000'000, EndTag());
    ASSERT_LT(movie.size(), 50'000u);
    EXPECT_NE(IndexError(movie).find("kMaxFrames"), std::string::npos) << IndexError(movie);
    EXPECT_NE(ReadErrorMessage(movie).find("kMaxFrames"), std::string::npos)
        << "the dump's reader stops at the same limit";
}

// A DefineShape with no styles whose records are `count` style changes
// that each set fill style 0 (to 0, in zero bits): 6 bits each.
Bytes StyleChangeShape(size_t count) {
    BitWriter out;
    out.U16(1);
    out.Append({0x00}); // RECT of 0-bit fields
    out.U8(0);          // no fills
    out.U8(0);          // no lines
    out.U8(0);          // 0 fill bits, 0 line bits
    for (size_t index = 0; index < count; ++index) {
        out.Bits(0x02, 6); // style change setting fill style 0
    }
    out.Bits(0, 6);
    return TagBytes(2, out.Take(), HeaderForm::Long);
}

TEST(HostileInput, ShapeOfMillionsOfRecordsStopsAtTheRecordLimit) {
    const Bytes movie = Compress(
        MovieBytes(Concat({StyleChangeShape(3'000'000),
                           PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame(), EndTag()}),
                   1));
    ASSERT_LT(movie.size(), 50'000u);
    auto player = PlayerOf(movie);
    Draw(*player, 55, 40);
    ASSERT_FALSE(player->Problems().Empty());
    EXPECT_EQ(player->Problems().Entries().front().kind, swf::ReadProblem::ShapeTooDetailed);
    EXPECT_NE(player->Problems().Entries().front().details.find("DefineShape"), std::string::npos)
        << "the details name the tag";
}

TEST(HostileInput, TextOfMillionsOfRecordsStopsAtTheRecordLimit) {
    // DefineText2 id 1, empty RECT and MATRIX, 0 glyph and advance bits, then
    // millions of style records without fields (0x80).
    Bytes text{1, 0, 0x00, 0x00, 0, 0};
    text.insert(text.end(), 4'000'000, 0x80);
    text.push_back(0);
    const Bytes movie = Compress(
        MovieBytes(Concat({TagBytes(33, text), PlaceObject2({.depth = 1, .characterId = 1}),
                           ShowFrame(), EndTag()}),
                   1));
    ASSERT_LT(movie.size(), 50'000u);
    auto player = PlayerOf(movie);
    Draw(*player, 55, 40);
    ASSERT_FALSE(player->Problems().Empty());
    EXPECT_EQ(player->Problems().Entries().front().kind, swf::ReadProblem::TextTooLong);
    EXPECT_NE(ReadErrorMessage(movie).find("kMaxTextRecords"), std::string::npos)
        << "the dump's reader stops at the same limit";
}

TEST(HostileInput, BitmapClaimingHugeSizeIsRefusedBeforeItsPixels) {
    // DefineBitsLossless of 16384 x 16384 pixels (a gigabyte as ARGB).
    const Bytes bitmap = TagBytes(20, {1, 0, 5, 0x00, 0x40, 0x00, 0x40, 0x78, 0x9C, 0x03, 0x00});
    const Bytes movie =
        MovieBytes(Concat({bitmap, BitmapFilledShape(2, 1, 0x41, 400, 400, 20),
                           PlaceObject2({.depth = 1, .characterId = 2}), ShowFrame(), EndTag()}),
                   1);
    auto player = PlayerOf(movie);
    Draw(*player, 55, 40);
    ASSERT_FALSE(player->Problems().Empty());
    EXPECT_EQ(player->Problems().Entries().front().kind, swf::ReadProblem::PictureTooLarge)
        << player->Problems().Entries().front().details;
}

} // namespace
} // namespace swftest
