// Damaged tag bodies: each gives a ReadError naming the tag, never a read
// outside the body.
#include "ShapeFixtures.h"
#include "SwfFixtures.h"

#include "viewer/swf/ReadError.h"
#include "viewer/swf/Reader.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

// One damaged tag: its code, its body, and a piece of text its error message must contain.
struct DamagedCase {
    const char* name;
    uint16_t code;
    Bytes body;
    const char* messagePart;
};

// Names the case in test logs instead of dumping its bytes.
void PrintTo(const DamagedCase& damagedCase, std::ostream* out) { *out << damagedCase.name; }

// Drops the body's last byte, which for the rectangle shape is its end record.
Bytes WithoutLastByte(Bytes bytes) {
    bytes.pop_back();
    return bytes;
}

// Overwrites the type of the first fill style; the offset holds only for a body whose RECT takes 5
// bytes, as the rectangle's does.
Bytes WithFillType(Bytes body, uint8_t type) {
    body[8] = type; // after id (2), RECT (5) and the fill count (1)
    return body;
}

// Codes used: 9 background colour, 1 ShowFrame, 5 RemoveObject, 26 PlaceObject2, 12 DoAction, 32
// DefineShape3.
const DamagedCase DamagedCases[] = {
    {"background colour too short", 9, {0x01, 0x02}, "truncated"},
    {"background colour too long", 9, {0x01, 0x02, 0x03, 0x04}, "left over"},
    {"ShowFrame with a body", 1, {0x00}, "left over"},
    {"RemoveObject too short", 5, {0x01, 0x00, 0x02}, "truncated"},
    {"PlaceObject2 with clip actions",
     26,
     {0x82, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00},
     "clip actions"},
    {"PlaceObject2 matrix past the end", 26, {0x06, 0x01, 0x00, 0x01, 0x00, 0xFF}, "truncated"},
    {"PlaceObject2 name without terminator", 26, {0x20, 0x01, 0x00, 'a', 'b'}, "terminating"},
    {"DoAction without end byte", 12, {0x07}, "truncated"},
    {"GotoFrame payload too long", 12, {0x81, 0x03, 0x00, 0x05, 0x00, 0x00, 0x00}, "too many"},
    {"GotoFrame payload too short", 12, {0x81, 0x01, 0x00, 0x05, 0x00}, "truncated"},
    {"action length past the tag", 12, {0x81, 0x10, 0x00, 0x05, 0x00, 0x00}, "truncated"},
    {"GetURL without terminator", 12, {0x83, 0x02, 0x00, 'a', 'b', 0x00}, "terminating"},
    {"unknown fill style type", 32, WithFillType(RectangleShapeBody(), 0x14), "fill style"},
    {"shape without end record", 32, WithoutLastByte(RectangleShapeBody()), "truncated"},
    {"fill count beyond the body", 32, {0x01, 0x00, 0x00, 0x05, 0x00, 0x00}, "truncated"},
    {"extended fill count beyond the body",
     32,
     {0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00},
     "truncated"},
};

class DamagedRecord : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRecord, GivesAReadErrorInsideTheTag) {
    const DamagedCase& damaged = GetParam();
    // A ShowFrame follows the damaged tag, so a read running past the body would find bytes there
    // rather than the end of the input.
    Bytes bytes = Concat({TagBytes(damaged.code, damaged.body), TagBytes(1, {})});
    try {
        // The reader is told the stream starts at byte 100, so the offsets it reports count from
        // there.
        swf::Reader stream(bytes, 100);
        swf::ReadTag(stream);
        FAIL() << "no error";
    } catch (const swf::ReadError& error) {
        EXPECT_EQ(error.tagCode(), damaged.code);
        // The offset lies inside this tag (the stream starts at 100), never in
        // the ShowFrame after it.
        EXPECT_GE(error.offset(), 100u);
        // The upper bound is the tag's end, counting a two-byte tag header.
        EXPECT_LE(error.offset(), 100u + 2 + damaged.body.size());
        EXPECT_NE(error.message().find(damaged.messagePart), std::string::npos) << error.what();
    }
}

// Each case runs as its own test, named after its description.
INSTANTIATE_TEST_SUITE_P(Swf, DamagedRecord, testing::ValuesIn(DamagedCases),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                             return TestNameOf(info.param.name);
                         });

TEST(ReadErrorText, DetailsNameTheTagAndTheOffset) {
    // A RemoveObject body of one byte, too short for its fields.
    Bytes bytes = TagBytes(5, {0x01});
    swf::Reader stream(bytes, 40);
    try {
        swf::ReadTag(stream);
        FAIL() << "no error";
    } catch (const swf::ReadError& error) {
        const std::string& text = error.details();
        EXPECT_NE(text.find("tag 5 (RemoveObject)"), std::string::npos) << text;
        // 42 is the start of 40 plus the two header bytes, where the body begins.
        EXPECT_NE(text.find("at byte 42"), std::string::npos) << text;
    }
}

} // namespace
} // namespace swftest
