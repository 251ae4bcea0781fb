// What a person reads when a movie cannot be shown, or not in full: every
// problem in the reader's table is a sentence in their words, and the exact
// figures, the tag and the offset stay in the error's details.
#include "viewer/swf/Header.h"
#include "viewer/swf/PlainFigures.h"
#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadProblem.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <regex>

namespace swftest {
namespace {

TEST(ReadProblems, EveryProblemIsWordedWithoutTheCodesNamesOrRawFigures) {
    const std::regex codeName(R"(\bk[A-Z]\w*|[a-z][A-Z]\w*|_)");
    const std::regex rawFigure(R"(\d{5,})");
    const auto wordings = swf::ProblemWordings();
    ASSERT_EQ(wordings.size(), swf::kReadProblemCount);
    for (std::size_t index = 0; index < wordings.size(); ++index) {
        EXPECT_EQ(static_cast<std::size_t>(wordings[index].problem), index)
            << "rows stand in the order of the problems";
        const std::string words = wordings[index].words(std::numeric_limits<uint32_t>::max());
        SCOPED_TRACE(words);
        EXPECT_FALSE(std::regex_search(words, codeName));
        EXPECT_FALSE(std::regex_search(words, rawFigure));
        ASSERT_FALSE(words.empty());
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(words.front())));
        EXPECT_EQ(words.back(), '.');
    }
}

TEST(ReadProblems, FiguresAreGivenInUnitsAndGroups) {
    const struct {
        uint64_t bytes;
        const char* words;
    } sizes[] = {
        {0, "0 bytes"},        {1, "1 byte"},
        {812, "812 bytes"},    {70'568, "69 KB"},
        {1'572'864, "1.5 MB"}, {128u << 20, "128 MB"},
        {0xFFFF'FFFF, "4 GB"}, {10'200'547'328, "9.5 GB"},
    };
    for (const auto& size : sizes)
        EXPECT_EQ(swf::SizeInWords(size.bytes), size.words) << size.bytes;
    EXPECT_EQ(swf::GroupedCount(999), "999");
    EXPECT_EQ(swf::GroupedCount(65'535), "65 535");
    EXPECT_EQ(swf::GroupedCount(2'000'000), "2 000 000");
}

// The reader's own error for a movie that claims to unpack to 4 GB.
TEST(ReadProblems, AnErrorSpeaksToPeopleAndKeepsTheFiguresInItsDetails) {
    const std::vector<uint8_t> movie = {'C', 'W', 'S', 6, 0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x9C};
    try {
        swf::UncompressedMovie(movie);
        FAIL() << "no error";
    } catch (const swf::ReadError& error) {
        EXPECT_EQ(error.problem(), swf::ReadProblem::UnpacksTooLarge);
        EXPECT_STREQ(error.what(), "This movie says it unpacks to 4 GB, more than the 128 MB "
                                   "that cards may use; it may be damaged.");
        for (const char* figure : {"at byte 4", "4294967295", "134217728"})
            EXPECT_NE(error.details().find(figure), std::string::npos) << error.details();
    }
}

} // namespace
} // namespace swftest
