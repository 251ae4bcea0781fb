#include <gtest/gtest.h>

#include "writer/movie/TagBuffer.h"

namespace quillot {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TagBuffer, PacksBitsMostSignificantFirstAcrossBytes) {
    TagBuffer buffer;
    buffer.WriteBits(0b101, 3);
    buffer.WriteBits(0x1FF, 9); // spans the byte boundary
    buffer.WriteSignedBits(-1, 2);
    buffer.Align();
    buffer.WriteU16(0x1234);
    EXPECT_EQ(buffer.Flatten(), (Bytes{0b10111111, 0b11111100, 0x34, 0x12}));
}

// Bits are gathered a word at a time; the bytes they complete are there for
// readers before any Align, as a length or a splice position needs them.
TEST(TagBuffer, CompleteBytesAreThereBeforeAlign) {
    TagBuffer buffer;
    buffer.WriteBits(0xABC, 12);
    buffer.WriteBits(0xD, 5);
    EXPECT_EQ(buffer.Flatten(), (Bytes{0xAB, 0xC6}));
    EXPECT_EQ(buffer.TotalLength(), 2u);
    buffer.Align();
    EXPECT_EQ(buffer.Flatten(), (Bytes{0xAB, 0xC6, 0x80}));
}

TEST(TagBuffer, ChoosesShortOrLongHeaderAtSixtyThree) {
    struct Case {
        std::size_t length;
        Bytes expected;
    };
    for (const Case& c :
         {Case{0, {0x00, 0x01}}, Case{62, {0x3E, 0x01}}, Case{63, {0x3F, 0x01, 63, 0, 0, 0}},
          Case{70000, {0x3F, 0x01, 0x70, 0x11, 0x01, 0x00}}}) {
        TagBuffer buffer;
        buffer.WriteTagHeader(4, c.length);
        EXPECT_EQ(buffer.Flatten(), c.expected) << "length " << c.length;
    }
}

TEST(TagBuffer, SplicesExternalBlocksWithoutCopyingThemIn) {
    const Bytes payload{9, 9, 9};
    TagBuffer body;
    body.WriteU8(1);
    body.AddExternalBlock(payload.data(), payload.size());
    body.WriteU8(2);

    TagBuffer file;
    file.WriteU8(0);
    file.AppendBuffer(body);
    EXPECT_EQ(file.Bytes().size(), 3u);
    EXPECT_EQ(file.TotalLength(), 6u);
    EXPECT_EQ(file.Flatten(), (Bytes{0, 1, 9, 9, 9, 2}));
}

// A tag written in place gets the header its body's length asks for, and
// blocks inside the body move with it when the short header takes less room.
TEST(TagBuffer, TagsWrittenInPlaceGetTheirHeaderAfterwards) {
    const Bytes payload(5, 7);
    struct Case {
        std::size_t bodyBytes;
        bool withBlock;
        Bytes expectedStart;
    };
    for (const Case& c :
         {Case{0, false, {0xAA, 0x00, 0x01}}, Case{3, true, {0xAA, 0x09, 0x01}},
          Case{62, false, {0xAA, 0x3E, 0x01}}, Case{63, false, {0xAA, 0x3F, 0x01, 63, 0, 0, 0}},
          Case{60, true, {0xAA, 0x3F, 0x01, 66, 0, 0, 0}}}) {
        TagBuffer buffer;
        buffer.WriteU8(0xAA);
        const std::size_t tag = buffer.OpenTag();
        for (std::size_t i = 0; i < c.bodyBytes; ++i) {
            buffer.WriteU8(static_cast<std::uint8_t>(i));
        }
        if (c.withBlock) {
            buffer.AddExternalBlock(payload.data(), payload.size());
            buffer.WriteU8(0xEE);
        }
        buffer.CloseTag(tag, 4);
        Bytes expected = c.expectedStart;
        for (std::size_t i = 0; i < c.bodyBytes; ++i) {
            expected.push_back(static_cast<std::uint8_t>(i));
        }
        if (c.withBlock) {
            expected.insert(expected.end(), payload.begin(), payload.end());
            expected.push_back(0xEE);
        }
        EXPECT_EQ(buffer.Flatten(), expected) << c.bodyBytes << " bytes in the body";
    }
}

#ifndef NDEBUG
// Debug builds stop at a value cut to its field instead of writing a corrupt
// record; the edges of each range still pass.
TEST(TagBufferDeathTest, RefusesValuesWiderThanTheirField) {
    TagBuffer buffer;
    buffer.WriteBits(7, 3);
    buffer.WriteSignedBits(-4, 3);
    buffer.WriteSignedBits(3, 3);
    buffer.WriteBits(0xFFFFFFFF, 32);
    buffer.WriteSignedBits(0, 0);
    EXPECT_DEATH(buffer.WriteBits(8, 3), "does not fit");
    EXPECT_DEATH(buffer.WriteSignedBits(4, 3), "does not fit");
    EXPECT_DEATH(buffer.WriteSignedBits(-5, 3), "does not fit");
    EXPECT_DEATH(buffer.WriteBits(1, 0), "does not fit");
}
#endif

} // namespace
} // namespace quillot
