#include "writer/objects/ShapeObject.h"

#include <array>
#include <cmath>
#include <numbers>

#include "writer/bitmap/BitmapFill.h"
#include "writer/shapes/DefineShape3Tag.h"

namespace quillot {

namespace {

constexpr std::int32_t kUnitScale = 0x10000;

// The part of a placement matrix that depends on the scales and the turn
// only: the scales in single precision, the turn's cosine and sine, the
// matrix's scale and rotate-skew fields, and the record up to them packed.
struct LinearPart {
    float scaleX;
    float scaleY;
    double cosine;
    double sine;
    FixedPair scale;
    FixedPair rotateSkew;
    PackedMatrixStart packedStart;
};

// The scales as the shape keeps them (x in the low half), and the turn.
struct LinearKey {
    std::uint64_t scales16_16;
    std::int32_t degrees16_16;
    bool operator==(const LinearKey&) const = default;
};

LinearPart ComputeLinearPart(const LinearKey& key) {
    const auto scaleX16_16 = static_cast<std::int32_t>(static_cast<std::uint32_t>(key.scales16_16));
    const auto scaleY16_16 = static_cast<std::int32_t>(key.scales16_16 >> 32);
    LinearPart part{};
    part.scaleX = static_cast<float>(scaleX16_16 / 65536.0);
    part.scaleY = static_cast<float>(scaleY16_16 / 65536.0);
    part.cosine = 1.0;
    part.sine = 0.0;
    if (key.degrees16_16 != 0) {
        const double theta = key.degrees16_16 / 65536.0 * (std::numbers::pi / 180.0);
        part.cosine = std::cos(theta);
        part.sine = std::sin(theta);
    }
    part.scale = {ClampToField(static_cast<std::int64_t>(part.scaleX * part.cosine * 65536.0)),
                  ClampToField(static_cast<std::int64_t>(part.scaleY * part.cosine * 65536.0))};
    part.rotateSkew = {ClampToField(static_cast<std::int64_t>(part.scaleX * part.sine * 65536.0)),
                       ClampToField(static_cast<std::int64_t>(-part.scaleY * part.sine * 65536.0))};
    part.packedStart = PackMatrixStart(SwfMatrix{part.scale, part.rotateSkew, 0, 0});
    return part;
}

constexpr LinearKey kUnitKey{std::uint64_t{kUnitScale} << 32 | kUnitScale, 0};

// The parts computed last, by a hash of their key: the characters of a text
// share their scales and turn frame by frame, and a text is placed character
// by character through all its frames, so a part comes back once per
// character. A turn's sine and cosine are so computed about once per angle.
// Every entry starts as the unit scale without a turn, under its key.
const LinearPart& LinearPartOf(const LinearKey& key) {
    constexpr std::size_t kEntries = 256;
    struct Entry {
        LinearKey key = kUnitKey;
        LinearPart part = ComputeLinearPart(kUnitKey);
    };
    thread_local std::array<Entry, kEntries> entries;
    const auto hash = static_cast<std::uint32_t>(key.scales16_16) * 0x9E3779B1U ^
                      static_cast<std::uint32_t>(key.scales16_16 >> 32) * 0x85EBCA77U ^
                      static_cast<std::uint32_t>(key.degrees16_16) * 0xC2B2AE3DU;
    Entry& entry = entries[(hash >> 24) % kEntries];
    if (!(entry.key == key)) {
        entry.part = ComputeLinearPart(key);
        entry.key = key;
    }
    return entry.part;
}

// Where a placement puts the shape: turned and scaled about its centre, then
// moved by its translation. The arithmetic keeps the precision of earlier
// movies: scales and the rotated centre in single precision, the rest in
// double.
struct Translation {
    std::int32_t x;
    std::int32_t y;
};

Translation TranslationOf(std::int32_t centerX, std::int32_t centerY, const LinearPart& linear,
                          std::int32_t translateX, std::int32_t translateY) {
    const auto rotatedX = static_cast<float>(linear.cosine * centerX - linear.sine * centerY);
    const auto rotatedY = static_cast<float>(linear.sine * centerX + linear.cosine * centerY);
    return {ClampToField(static_cast<std::int64_t>(translateX) + centerX -
                         static_cast<std::int64_t>(linear.scaleX * rotatedX)),
            ClampToField(static_cast<std::int64_t>(translateY) + centerY -
                         static_cast<std::int64_t>(linear.scaleY * rotatedY))};
}

} // namespace

ShapeObject::ShapeObject() : m_gradientMatrix(SwfMatrix{}) {}

ShapeObject::~ShapeObject() = default;

void ShapeObject::SetBounds(const SwfRect& bounds) {
    m_bounds = bounds;
    m_placementCenterX =
        static_cast<std::int32_t>((static_cast<double>(bounds.xmin) + bounds.xmax) * 0.5);
    m_placementCenterY =
        static_cast<std::int32_t>((static_cast<double>(bounds.ymin) + bounds.ymax) * 0.5);
}

void ShapeObject::AddToFrame(Frame& frame) {
    if (!IsDefined()) {
        Define(frame);
    }
    PlaceOnFrame(frame);
}

void ShapeObject::Define(Frame& frame) {
    auto tag = std::make_unique<DefineShape3Tag>(m_bounds);
    AddStyles(*tag, frame);
    AppendRecords(*tag);
    MarkDefined(tag->CharacterId());
    frame.Append(std::move(tag));
}

// A shape without a fill or a line selects style 0 ("none"): its style
// arrays are empty and their index fields have no bits to hold anything else.
void ShapeObject::AddStyles(DefineShape3Tag& tag, Frame& frame) {
    m_fillStyleIndex = kNoStyle;
    m_lineStyleIndex = kNoStyle;
    switch (m_fillKind) {
    case FillKind::None:
        break;
    case FillKind::Solid:
        m_fillStyleIndex = tag.AddFillStyle(FillStyle::SolidColor(m_fillColor));
        break;
    case FillKind::LinearGradient:
        m_fillStyleIndex =
            tag.AddFillStyle(FillStyle::FromGradient(FillStyle::LinearGradient, TakeGradient()));
        break;
    case FillKind::RadialGradient:
        m_fillStyleIndex =
            tag.AddFillStyle(FillStyle::FromGradient(FillStyle::RadialGradient, TakeGradient()));
        break;
    case FillKind::Bitmap:
        m_fillStyleIndex = m_bitmapFill->AddFillStyles(tag, frame, m_bounds);
        break;
    }
    if (m_lineWidth > 0) {
        m_lineStyleIndex = tag.AddLineStyle(m_lineWidth, m_lineColor);
    }
    tag.FinishStyles();
}

Gradient ShapeObject::TakeGradient() {
    if (m_gradientMatrix) {
        m_lastGradient.matrix = *m_gradientMatrix;
    }
    if (!m_gradientEntries.empty()) {
        m_lastGradient.entries = std::move(m_gradientEntries);
    }
    m_gradientMatrix.reset();
    m_gradientEntries.clear();
    return m_lastGradient;
}

void ShapeObject::AppendFirstStyleChange(DefineShape3Tag& tag, std::int32_t x,
                                         std::int32_t y) const {
    StyleChangeRecord change;
    change.moveTo = MoveTo{x, y};
    change.fillStyle1 = m_fillStyleIndex;
    change.lineStyle = m_lineStyleIndex;
    tag.AddRecord(change);
}

void ShapeObject::SetLineWidth(std::int32_t width) {
    m_lineWidth = width;
    Invalidate();
}

void ShapeObject::SetLineColor(PackedRgba color) {
    m_lineColor = color;
    Invalidate();
}

void ShapeObject::SetSolidFill(PackedRgba color) {
    m_fillColor = color;
    Invalidate();
}

void ShapeObject::SetNoFill() {
    m_fillKind = FillKind::None;
    Invalidate();
}

SwfMatrix ShapeObject::GradientMatrix(std::int32_t scaleX, std::int32_t scaleY,
                                      std::int32_t centerX, std::int32_t centerY) const {
    return SwfMatrix{FixedPair{scaleX, scaleY}, std::nullopt, centerX, centerY};
}

std::int32_t ShapeObject::BoundsCenterX() const {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(m_bounds.xmin) + m_bounds.xmax) /
                                     2);
}

std::int32_t ShapeObject::BoundsCenterY() const {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(m_bounds.ymin) + m_bounds.ymax) /
                                     2);
}

void ShapeObject::SetLinearFillCenter(std::int32_t centerX, std::int32_t centerY) {
    m_fillKind = FillKind::LinearGradient;
    const std::int64_t width = static_cast<std::int64_t>(m_bounds.xmax) - m_bounds.xmin;
    const std::int64_t height = static_cast<std::int64_t>(m_bounds.ymax) - m_bounds.ymin;
    m_gradientMatrix =
        GradientMatrix(ClampToField(width + 1), ClampToField(height + 1), centerX, centerY);
    Invalidate();
}

void ShapeObject::SetLinearFill(PackedRgba from, PackedRgba to) {
    SetLinearFillCenter(BoundsCenterX(), BoundsCenterY());
    m_gradientEntries.push_back({0, from});
    m_gradientEntries.push_back({255, to});
}

void ShapeObject::SetRadialFillCenter(std::int32_t centerX, std::int32_t centerY) {
    m_fillKind = FillKind::RadialGradient;
    const double width = m_bounds.xmax - m_bounds.xmin + 1.0;
    const double height = m_bounds.ymax - m_bounds.ymin + 1.0;
    const auto diameter =
        ClampToField(static_cast<std::int64_t>(2.0 * std::sqrt(width * width + height * height)));
    m_gradientMatrix = GradientMatrix(diameter, diameter, centerX, centerY);
    Invalidate();
}

void ShapeObject::SetRadialFill(PackedRgba from, PackedRgba to) {
    SetRadialFillCenter(BoundsCenterX(), BoundsCenterY());
    m_gradientEntries.push_back({0, from});
    m_gradientEntries.push_back({255, to});
}

void ShapeObject::SetBitmapFill(std::unique_ptr<BitmapFill> fill) {
    m_bitmapFill = std::move(fill);
    m_fillKind = FillKind::Bitmap;
    Invalidate();
}

void ShapeObject::Translate(std::int32_t x, std::int32_t y) {
    m_translateX = x;
    m_translateY = y;
}

void ShapeObject::Rotate(std::int32_t degrees16_16) { m_rotation = degrees16_16; }

void ShapeObject::Scale(std::int32_t scaleX16_16, std::int32_t scaleY16_16) {
    m_scales = ScalePair(scaleX16_16, scaleY16_16);
}

bool ShapeObject::HasTransform() const {
    return m_translateX != 0 || m_translateY != 0 || m_rotation != 0 ||
           m_scales != ScalePair(kUnitScale, kUnitScale);
}

std::optional<SwfMatrix> ShapeObject::MakePlacementMatrix() const {
    const LinearPart& linear = LinearPartOf({m_scales, m_rotation});
    const Translation translation =
        TranslationOf(m_placementCenterX, m_placementCenterY, linear, m_translateX, m_translateY);
    return SwfMatrix{linear.scale, linear.rotateSkew, translation.x, translation.y};
}

bool ShapeObject::PackPlacementMatrix(PackedMatrix& matrix) const {
    if (!HasTransform()) {
        return false;
    }
    const LinearPart& linear = LinearPartOf({m_scales, m_rotation});
    const Translation translation =
        TranslationOf(m_placementCenterX, m_placementCenterY, linear, m_translateX, m_translateY);
    matrix = {&linear.packedStart, translation.x, translation.y};
    return true;
}

} // namespace quillot
