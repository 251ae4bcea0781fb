/*
 * Checks CardTree, which turns a card file's bytes into a tree and writes it back: Parse takes the
 * bytes with a name used in error messages, Serialize must return those same bytes, and Load reads
 * from a path. Cards in several encodings and with content the program does not know must
 * round-trip exactly, while bytes that are no card, paths that are no regular file and nesting at
 * the limit are refused with std::runtime_error.
 */
#include "DocumentTestSupport.h"

#include "editor/document/CardLimits.h"
#include "editor/document/CardTree.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>

namespace joyvane {
namespace {

// Builds UTF-16 little-endian bytes behind a byte order mark, each letter followed by a zero byte,
// so "<M" gives FF FE 3C 00 4D 00; the input must be ASCII for one byte plus a zero to be its
// UTF-16 unit.
std::string Utf16LittleEndianWithMark(std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (char letter : ascii) {
        bytes += letter;
        bytes += '\0';
    }
    return bytes;
}

struct RoundTrip {
    const char* name;
    std::string bytes;
};

// Names the case in test logs instead of dumping its bytes.
void PrintTo(const RoundTrip& testCase, std::ostream* out) { *out << testCase.name; }

class CardTreeRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(CardTreeRoundTrip, ComesBackByteForByte) {
    const std::string& bytes = GetParam().bytes;
    // Parse then Serialize must give back the input unchanged, whitespace, encoding and byte order
    // mark included.
    EXPECT_EQ(CardTree::Parse(bytes, "card.jvd").Serialize(), bytes);
}

// Files in the form the program writes, with what hand edits and other
// programs put in them.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardTreeRoundTrip,
    testing::Values(
        RoundTrip{"CompleteExample", std::string(test::birthdayCard)},
        RoundTrip{"UnknownElementsAttributesAndDeclaration",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                  "<!-- made by hand -->\n"
                  "<Movie version=\"2\" xmlns:x=\"urn:example\">\n"
                  "  <Width unit=\"px\">390</Width>\n"
                  "  <x:Note kind=\"private\">\n"
                  "    <Line>keep me</Line>\n"
                  "  </x:Note>\n"
                  "  <?editor cursor=\"3\"?>\n"
                  "  <Obj id=\"7\">\n"
                  "    <ObjName>Text_1</ObjName>\n"
                  "    <Extra />\n"
                  "  </Obj>\n"
                  "</Movie>\n"},
        RoundTrip{"NoDeclaration", "<Movie>\n  <Width>390</Width>\n</Movie>\n"},
        RoundTrip{"SpacesAsContent", "<Movie>\n  <Content>   </Content>\n</Movie>\n"},
        RoundTrip{"Utf8ByteOrderMark", "\xEF\xBB\xBF<Movie>\n  <Author>Zoë</Author>\n</Movie>\n"},
        RoundTrip{"Utf16", Utf16LittleEndianWithMark("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                                                     "<Movie>\n  <Width>390</Width>\n</Movie>\n")},
        RoundTrip{"Latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                            "<Movie>\n  <Author>Zo\xEB</Author>\n</Movie>\n"},
        RoundTrip{"UndeclaredLegacyBytes",
                  "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                  "<Movie>\n  <Author>\xC9\xFA\xC8\xD5</Author>\n</Movie>\n"}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return info.param.name; });

TEST(CardTree, RefusesWhatIsNoCard) {
    // Empty input, plain text, a mismatched closing tag, a root other than Movie and a declaration
    // with no root; each must throw std::runtime_error whose message names the file.
    for (std::string_view bytes : {"", "Happy Birthday", "<Movie><Width>390</Movie>",
                                   "<Card><Width>390</Width></Card>", "<?xml version=\"1.0\"?>"}) {
        try {
            CardTree::Parse(bytes, "broken.jvd");
            ADD_FAILURE() << "accepted: " << bytes;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("\"broken.jvd\" is not a card"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(CardTree, RefusesAMissingFileAndOneThatIsNoRegularFile) {
    test::ScratchFolder folder;
    ::mkfifo((folder / "pipe.jvd").c_str(), 0600);
    // Opening a FIFO for reading blocks until a writer appears, so the pipe case finishes only if
    // Load refuses it without reading; "." is the folder itself.
    for (const char* name : {"missing.jvd", "pipe.jvd", "."})
        EXPECT_THROW(CardTree::Load(folder / name), std::runtime_error) << name;
}

// Elements of other programs are kept, but not nested without end: the
// working copy is written indented, which grows with the square of the depth.
TEST(CardTree, RefusesCardsNestedBeyondTheLimit) {
    // nested(n) puts n levels of <a> inside Movie, so the tree is n + 1 elements deep.
    const auto nested = [](int levels) {
        std::string bytes = "<Movie>";
        for (int level = 0; level < levels; ++level)
            bytes += "<a>";
        for (int level = 0; level < levels; ++level)
            bytes += "</a>";
        return bytes + "</Movie>";
    };
    EXPECT_NO_THROW(CardTree::Parse(nested(kMaxCardNestingDepth - 1), "deep.jvd"));
    // One level below kMaxCardNestingDepth is accepted; the limit itself and a far deeper file
    // both get the same message.
    for (int levels : {kMaxCardNestingDepth, 100'000}) {
        try {
            CardTree::Parse(nested(levels), "deep.jvd");
            ADD_FAILURE() << "accepted " << levels << " levels";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                         "\"deep.jvd\" is not a card: its elements are nested more than 100 "
                         "levels deep.");
        }
    }
}

} // namespace
} // namespace joyvane
