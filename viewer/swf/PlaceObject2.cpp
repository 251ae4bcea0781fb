/*
 * Decodes the three placement tags into one PlaceObject2 record. A flags byte, read one bit at a
 * time, says which optional fields follow the depth, and ReadPlaceFields reads them in their fixed
 * order. PlaceObject3 adds a second flags byte: its class name is read and dropped, and its filter
 * list is stepped over one filter at a time, keeping only the count, before the blend mode is
 * read. ReadPlaceObject2 rejects clip actions, while ReadPlacement leaves them unread for
 * playback.
 */
#include "viewer/swf/PlaceObject2.h"

#include "viewer/swf/Reader.h"
#include "viewer/swf/TagNames.h"

#include <ostream>

namespace swf {

namespace {

// The flags byte of PlaceObject2 and PlaceObject3, most significant bit first.
struct PlaceFlags {
    bool clipActions = false, clipDepth = false, name = false, ratio = false;
    bool colorTransform = false, matrix = false, character = false, move = false;
};

PlaceFlags ReadPlaceFlags(Reader& body) {
    PlaceFlags flags;
    // Each Flag call takes the next bit, so the order of these calls must match the bit order of
    // the byte.
    flags.clipActions = body.Flag();
    flags.clipDepth = body.Flag();
    flags.name = body.Flag();
    flags.ratio = body.Flag();
    flags.colorTransform = body.Flag();
    flags.matrix = body.Flag();
    flags.character = body.Flag();
    flags.move = body.Flag();
    return flags;
}

// The fields after the depth (and PlaceObject3's class name).
void ReadPlaceFields(Reader& body, const PlaceFlags& flags, PlaceObject2& tag) {
    // These reads follow the order of the fields in the body. Reading them in any other order
    // would misread every field that follows.
    if (flags.character) {
        tag.characterId = body.U16();
    }
    if (flags.matrix) {
        tag.matrix = ReadMatrix(body);
    }
    if (flags.colorTransform) {
        tag.colorTransform = ReadColorTransformWithAlpha(body);
    }
    if (flags.ratio) {
        tag.ratio = body.U16();
    }
    if (flags.name) {
        tag.name = body.String();
    }
    if (flags.clipDepth) {
        tag.clipDepth = body.U16();
    }
}

// Bits of PlaceObject3's second flags byte.
constexpr uint8_t kHasClassName = 0x08;
constexpr uint8_t kHasImage = 0x10;
constexpr uint8_t kHasBlendMode = 0x02;
constexpr uint8_t kHasFilterList = 0x01;

// The filter kinds of a FILTERLIST and the bytes each takes after its kind
// byte, where that is fixed.
namespace Filter {
constexpr uint8_t DropShadow = 0, Blur = 1, Glow = 2, Bevel = 3, GradientGlow = 4;
constexpr uint8_t Convolution = 5, ColorMatrix = 6, GradientBevel = 7;
} // namespace Filter
constexpr size_t kFloatBytes = 4;
// Blur x and y, angle, distance, strength and flags of the gradient filters.
constexpr size_t kGradientFilterTail = 4 + 4 + 4 + 4 + 2 + 1;
constexpr size_t kColorMatrixTerms = 20;

size_t FixedFilterBytes(uint8_t kind) {
    switch (kind) {
    case Filter::DropShadow:
        return 23;
    case Filter::Blur:
        return 9;
    case Filter::Glow:
        return 15;
    case Filter::Bevel:
        return 27;
    default:
        // SkipFilter reaches this case only for ColorMatrix: 20 floats of 4 bytes each, 80 bytes.
        return kColorMatrixTerms * kFloatBytes;
    }
}

// Reads past one filter of a FILTERLIST.
void SkipFilter(Reader& body) {
    const uint8_t kind = body.U8();
    switch (kind) {
    case Filter::GradientGlow:
    case Filter::GradientBevel: {
        // The colour count is one byte. For example, three colours take 3 * 5 + 19 = 34 bytes
        // after it.
        const size_t colors = body.U8();
        body.Bytes(colors * 5 + kGradientFilterTail); // RGBA and ratio per colour
        break;
    }
    case Filter::Convolution: {
        const size_t columns = body.U8();
        const size_t rows = body.U8();
        // divisor, bias, the matrix, default colour and flags
        body.Bytes(2 * kFloatBytes + columns * rows * kFloatBytes + 4 + 1);
        break;
    }
    case Filter::DropShadow:
    case Filter::Blur:
    case Filter::Glow:
    case Filter::Bevel:
    case Filter::ColorMatrix:
        body.Bytes(FixedFilterBytes(kind));
        break;
    default:
        // An unknown kind has no known length, so the rest of the list cannot be found and the
        // whole tag fails.
        body.Fail("unknown filter kind " + std::to_string(kind));
    }
}

PlaceObject2 ReadPlaceObject3(Reader& body) {
    const PlaceFlags flags = ReadPlaceFlags(body);
    const uint8_t moreFlags = body.U8();
    PlaceObject2 tag;
    tag.move = flags.move;
    tag.depth = body.U16();
    // The class name is present when its bit is set, or when the image bit is set together with
    // the character flag. Either way it is read only to move past it.
    if ((moreFlags & kHasClassName) || ((moreFlags & kHasImage) && flags.character)) {
        body.String();
    }
    ReadPlaceFields(body, flags, tag);
    if (moreFlags & kHasFilterList) {
        // filterCount keeps the declared count, such as 2 for a list of two filters, although the
        // filters themselves are thrown away.
        tag.filterCount = body.U8();
        for (size_t index = 0; index < tag.filterCount; ++index) {
            SkipFilter(body);
        }
    }
    if (moreFlags & kHasBlendMode) {
        tag.blendMode = body.U8();
    }
    return tag;
}

PlaceObject2 ReadPlaceObject1(Reader& body) {
    PlaceObject2 tag;
    tag.characterId = body.U16();
    tag.depth = body.U16();
    tag.matrix = ReadMatrix(body);
    // PlaceObject's colour transform has no flag: it is there only when bytes remain after the
    // matrix.
    if (!body.AtEnd()) {
        tag.colorTransform = ReadColorTransform(body);
    }
    return tag;
}

} // namespace

PlaceObject2 ReadPlaceObject2(Reader& body) {
    const PlaceFlags flags = ReadPlaceFlags(body);
    PlaceObject2 tag;
    tag.move = flags.move;
    tag.depth = body.U16();
    ReadPlaceFields(body, flags, tag);
    if (flags.clipActions) {
        // The fields before this point are already read, but a tag with clip actions fails here
        // instead of being returned.
        body.Fail(ReadProblem::Unsupported,
                  "PlaceObject2 with clip actions, which are for sprites and not supported");
    }
    return tag;
}

PlaceObject2 ReadPlacement(Reader& body, uint16_t tagCode) {
    switch (tagCode) {
    case TagCode::PlaceObject:
        return ReadPlaceObject1(body);
    case TagCode::PlaceObject3:
        return ReadPlaceObject3(body);
    // PlaceObject2 and any other code take this path. Unlike ReadPlaceObject2, it does not fail on
    // the clip actions flag and leaves those bytes unread.
    default: {
        const PlaceFlags flags = ReadPlaceFlags(body);
        PlaceObject2 tag;
        tag.move = flags.move;
        tag.depth = body.U16();
        ReadPlaceFields(body, flags, tag);
        return tag;
    }
    }
}

// Prints the PlaceObject2 name whichever tag the record came from. blendMode and filterCount are
// not printed.
std::ostream& operator<<(std::ostream& out, const PlaceObject2& tag) {
    out << "PlaceObject2 depth " << tag.depth;
    if (tag.characterId) {
        out << " character " << *tag.characterId;
    }
    if (tag.move) {
        out << " move";
    }
    if (tag.matrix) {
        out << " matrix " << *tag.matrix;
    }
    if (tag.colorTransform) {
        out << " colour " << *tag.colorTransform;
    }
    if (tag.ratio) {
        out << " ratio " << *tag.ratio;
    }
    if (tag.name) {
        out << " name \"" << *tag.name << "\"";
    }
    if (tag.clipDepth) {
        out << " clip depth " << *tag.clipDepth;
    }
    return out;
}

} // namespace swf
