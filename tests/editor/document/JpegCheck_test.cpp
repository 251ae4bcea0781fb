// The check a picture file passes before its bytes go into a movie.
#include "DocumentTestSupport.h"

#include "editor/document/CardLimits.h"
#include "editor/document/JpegCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace joyvane::test {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// The two-byte marker the scan test searches for to find where the template's image data begins.
constexpr std::uint8_t kStartOfScan[] = {0xFF, 0xDA};

// The template's picture: 160 x 120 pixels, baseline, three components.
Bytes Picture() {
    // Reads the template picture from the build tree as text, then copies its characters into
    // bytes so that single bytes can be overwritten.
    const std::string text =
        ReadFile(std::filesystem::path(JOYVANE_BIN_DIR) / "template" / "Pic_1.jpg");
    return {text.begin(), text.end()};
}

// Scans every position for the first 0xFF 0xC0 pair and returns its index, or the length of the
// bytes when no such pair exists.
std::size_t FrameHeader(const Bytes& bytes) {
    for (std::size_t at = 0; at + 1 < bytes.size(); ++at)
        if (bytes[at] == 0xFF && bytes[at + 1] == 0xC0)
            return at;
    return bytes.size();
}

// Turns the outcome of CheckJpeg into one string, either the exception's message or "accepted", so
// each case compares a single value; only std::runtime_error is caught here.
std::string Problem(const Bytes& bytes) {
    try {
        CheckJpeg(bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "accepted";
}

TEST(JpegCheck, AWholePictureGivesItsSize) {
    EXPECT_EQ(CheckJpeg(Picture()), (JpegSize{160, 120}));
    Bytes withTrailer = Picture();
    withTrailer.insert(withTrailer.end(), {'e', 'x', 't', 'r', 'a'});
    // Bytes after the picture's end still give the size read from its frame header.
    EXPECT_EQ(CheckJpeg(withTrailer), (JpegSize{160, 120})) << "cameras append data";
}

// Every length from zero up to one byte short of the whole file, the empty file included, must
// fail.
TEST(JpegCheck, EveryShorterPrefixIsRefused) {
    const Bytes picture = Picture();
    for (std::size_t length = 0; length < picture.size(); ++length)
        EXPECT_NE(Problem(Bytes(picture.begin(), picture.begin() + length)), "accepted")
            << length << " bytes";
}

// Each case overwrites bytes at an offset counted from the frame header's marker; 0xEA 0x60 is
// 60000, so four bytes at offset 5 set both dimensions to 60000.
TEST(JpegCheck, PicturesAMovieCannotCarryAreRefusedWithTheReason) {
    const struct {
        const char* name;
        std::size_t offset; // from the frame header's marker
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"lossless coding", 1, {0xC3}, "coded in a way movies cannot show"},
        {"arithmetic coding", 1, {0xC9}, "coded in a way movies cannot show"},
        {"12-bit samples", 4, {12}, "12-bit samples"},
        {"zero height", 5, {0, 0}, "states no size"},
        {"60000 x 60000", 5, {0xEA, 0x60, 0xEA, 0x60}, "60000 x 60000 pixels is larger"},
        {"CMYK", 9, {4}, "4 colour components"},
        {"a segment beyond the end", 2, {0xFF, 0xFF}, "cut short"},
        {"a segment of length 1", 2, {0, 1}, "impossible length"},
    };
    for (const auto& c : cases) {
        Bytes bytes = Picture();
        // A fresh copy for each case, so one case's damage never stacks onto the next.
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + FrameHeader(bytes) + c.offset);
        EXPECT_THAT(Problem(bytes), HasSubstr(c.reason)) << c.name;
    }
    // Bytes that do not open with the JPEG start marker.
    EXPECT_THAT(Problem({0x89, 'P', 'N', 'G'}), HasSubstr("not a JPEG picture"));
    // A start marker followed at once by the end marker, with nothing between them.
    EXPECT_THAT(Problem({0xFF, 0xD8, 0xFF, 0xD9}), HasSubstr("holds no image data"));
    // A start-of-scan segment of length 2 that comes before any frame header.
    EXPECT_THAT(Problem({0xFF, 0xD8, 0xFF, 0xDA, 0, 2, 0xFF, 0xD9}),
                HasSubstr("image data before the frame header"));
}

// Each scan of a progressive picture is decoded over the whole picture, so a
// file of thousands of them would keep a player busy for seconds.
TEST(JpegCheck, APictureOfMoreScansThanAPlayerDecodesIsRefused) {
    const Bytes picture = Picture();
    // Finds the first start-of-scan after the frame header, which is where the copied image data
    // begins.
    const auto scan = std::search(picture.begin() + std::ptrdiff_t(FrameHeader(picture)),
                                  picture.end(), std::begin(kStartOfScan), std::end(kStartOfScan));
    // Everything from that scan up to the file's last two bytes; the end marker is left out here
    // and added back once, after all the copies.
    const Bytes scanBytes(scan, picture.end() - 2);
    const auto withScans = [&](int count) {
        Bytes bytes(picture.begin(), scan);
        for (int copy = 0; copy < count; ++copy)
            bytes.insert(bytes.end(), scanBytes.begin(), scanBytes.end());
        bytes.insert(bytes.end(), {0xFF, 0xD9});
        return bytes;
    };
    // Exactly the limit is allowed, so the refusal below comes from the count and not from the way
    // the scans were copied.
    EXPECT_EQ(Problem(withScans(kMaxPictureScans)), "accepted");
    EXPECT_THAT(Problem(withScans(5000)), HasSubstr("more than 64 scans"));
}

} // namespace
} // namespace joyvane::test
