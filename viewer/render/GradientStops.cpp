#include "viewer/render/GradientStops.h"

#include "viewer/render/QtConversions.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr double kRatioUnit = 255.0;
// Stops at one ratio are set this far apart: Qt keeps one colour per
// position, and its colour table is far coarser than the gap.
constexpr double kTieGap = 1e-6;
// Stops per segment of a linear-RGB gradient; the curve between them is
// close enough that no step shows in an 8-bit ramp.
constexpr int kLinearRgbSteps = 16;

double ToLinear(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

double ToSrgb(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

QColor BlendInLinearLight(const QColor& from, const QColor& to, double weight) {
    const auto channel = [weight](double start, double end) {
        return ToSrgb(ToLinear(start) + (ToLinear(end) - ToLinear(start)) * weight);
    };
    return QColor::fromRgbF(float(channel(from.redF(), to.redF())),
                            float(channel(from.greenF(), to.greenF())),
                            float(channel(from.blueF(), to.blueF())),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * weight));
}

// Positions in record order, never going back; ties are spread by kTieGap
// upwards, and downwards from the end of the ramp where there is no room.
std::vector<double> StopPositions(const std::vector<swf::GradientRecord>& records) {
    std::vector<double> positions;
    uint8_t highest = 0;
    for (const swf::GradientRecord& record : records) {
        highest = std::max(highest, record.ratio);
        positions.push_back(highest / kRatioUnit);
    }
    for (size_t index = 1; index < positions.size(); ++index) {
        positions[index] = std::max(positions[index], positions[index - 1] + kTieGap);
    }
    double ceiling = 1.0;
    for (size_t index = positions.size(); index-- > 0; ceiling = positions[index] - kTieGap) {
        positions[index] = std::min(positions[index], ceiling);
    }
    return positions;
}

} // namespace

QGradientStops GradientStops(const std::vector<swf::GradientRecord>& records,
                             swf::GradientInterpolation interpolation,
                             const player::ColorTransform& transform) {
    const std::vector<double> positions = StopPositions(records);
    QGradientStops stops;
    for (size_t index = 0; index < records.size(); ++index) {
        const QColor color = Transformed(records[index].color, transform);
        if (interpolation == swf::GradientInterpolation::LinearRgb && index > 0) {
            const QColor previous = stops.back().second;
            const double start = stops.back().first;
            for (int step = 1; step < kLinearRgbSteps; ++step) {
                const double weight = double(step) / kLinearRgbSteps;
                stops.append({start + (positions[index] - start) * weight,
                              BlendInLinearLight(previous, color, weight)});
            }
        }
        stops.append({positions[index], color});
    }
    return stops;
}

} // namespace render
