/*
 * Computes one frame of a shape tween by linear interpolation. MorphFrame turns the 16-bit ratio
 * into a weight from 0 to 1 and hands it to Blend. Blend's overloads interpolate integers with
 * rounding and recurse through colours, rectangles, matrices, fill and line styles, edges, and
 * vectors of these. The result carries the blended bounds, one style group holding the blended
 * fills and lines, and the blended edges.
 */
#include "viewer/player/MorphFrame.h"

#include <cmath>

namespace player {

namespace {

constexpr double kRatioEnd = 65535.0;
constexpr int32_t kFixedOne = 1 << 16;

// Values between their start and end values, `weight` of the way.
class Blend {
public:
    explicit Blend(double weight) : m_weight(weight) {}

    // The arithmetic is done in double, so end - start cannot overflow the integer type, and the
    // result is rounded to nearest: from 10 to 21 at weight 0.5 gives lround(15.5) = 16.
    template <class Integer> Integer operator()(Integer start, Integer end) const {
        return static_cast<Integer>(
            std::lround(start + (static_cast<double>(end) - start) * m_weight));
    }

    swf::Rgba operator()(const swf::Rgba& start, const swf::Rgba& end) const {
        return {(*this)(start.red, end.red), (*this)(start.green, end.green),
                (*this)(start.blue, end.blue), (*this)(start.alpha, end.alpha)};
    }

    swf::Rect operator()(const swf::Rect& start, const swf::Rect& end) const {
        return {(*this)(start.xmin, end.xmin), (*this)(start.xmax, end.xmax),
                (*this)(start.ymin, end.ymin), (*this)(start.ymax, end.ymax)};
    }

    // An absent scale is 1 and an absent rotation 0, so that a matrix with
    // them blends with one without.
    swf::Matrix operator()(const swf::Matrix& start, const swf::Matrix& end) const {
        const auto scale = [](const swf::Matrix& matrix) {
            // kFixedOne is 1.0 in 16.16, the scale of a matrix without one.
            return matrix.scale.value_or(std::pair{kFixedOne, kFixedOne});
        };
        const auto rotation = [](const swf::Matrix& matrix) {
            return matrix.rotateSkew.value_or(std::pair{0, 0});
        };
        // The result always carries a scale and a rotation, even when neither input had them.
        return {std::pair{(*this)(scale(start).first, scale(end).first),
                          (*this)(scale(start).second, scale(end).second)},
                std::pair{(*this)(rotation(start).first, rotation(end).first),
                          (*this)(rotation(start).second, rotation(end).second)},
                (*this)(start.translateX, end.translateX),
                (*this)(start.translateY, end.translateY)};
    }

    swf::FillStyle operator()(const swf::FillStyle& start, const swf::FillStyle& end) const {
        // Fills of different kinds cannot be blended, so the start fill is kept unchanged at every
        // ratio.
        if (start.index() != end.index()) {
            return start;
        }
        if (const auto* solid = std::get_if<swf::SolidFill>(&start)) {
            return swf::SolidFill{(*this)(solid->color, std::get<swf::SolidFill>(end).color)};
        }
        if (const auto* bitmap = std::get_if<swf::BitmapFill>(&start)) {
            // Copied from the start so that its other settings stay; only its matrix is blended.
            swf::BitmapFill blended = *bitmap;
            blended.matrix = (*this)(bitmap->matrix, std::get<swf::BitmapFill>(end).matrix);
            return blended;
        }
        // Neither solid nor bitmap: with equal indices, both fills are gradients.
        return Gradient(std::get<swf::GradientFill>(start), std::get<swf::GradientFill>(end));
    }

    swf::LineStyle operator()(const swf::LineStyle& start, const swf::LineStyle& end) const {
        swf::LineStyle blended = start;
        blended.width = (*this)(start.width, end.width);
        blended.color = (*this)(start.color, end.color);
        // When only one side has a fill, the start's fill is kept as it is.
        if (start.fill && end.fill) {
            blended.fill = (*this)(*start.fill, *end.fill);
        }
        return blended;
    }

    swf::ShapeEdge operator()(const swf::ShapeEdge& start, const swf::ShapeEdge& end) const {
        // Fill indices, the curved flag and the other edge fields stay the start's; only the
        // coordinates are blended.
        swf::ShapeEdge blended = start;
        blended.fromX = (*this)(start.fromX, end.fromX);
        blended.fromY = (*this)(start.fromY, end.fromY);
        blended.controlX = (*this)(start.controlX, end.controlX);
        blended.controlY = (*this)(start.controlY, end.controlY);
        blended.toX = (*this)(start.toX, end.toX);
        blended.toY = (*this)(start.toY, end.toY);
        return blended;
    }

    template <class Item>
    std::vector<Item> operator()(const std::vector<Item>& start,
                                 const std::vector<Item>& end) const {
        std::vector<Item> blended;
        blended.reserve(start.size());
        // Items are paired by index. When the lists differ in length, the extra items of the
        // longer list are dropped.
        for (size_t index = 0; index < start.size() && index < end.size(); ++index) {
            blended.push_back((*this)(start[index], end[index]));
        }
        return blended;
    }

private:
    swf::GradientFill Gradient(const swf::GradientFill& start, const swf::GradientFill& end) const {
        swf::GradientFill blended = start;
        blended.matrix = (*this)(start.matrix, end.matrix);
        blended.focalPoint = (*this)(start.focalPoint, end.focalPoint);
        // The stops are rebuilt pairwise, so the result has as many stops as the shorter of the
        // two gradients.
        blended.gradient.clear();
        for (size_t index = 0; index < start.gradient.size() && index < end.gradient.size();
             ++index) {
            blended.gradient.push_back(
                {(*this)(start.gradient[index].ratio, end.gradient[index].ratio),
                 (*this)(start.gradient[index].color, end.gradient[index].color)});
        }
        return blended;
    }

    double m_weight;
};

} // namespace

swf::ShapeGeometry MorphFrame(const swf::MorphGeometry& morph, uint16_t ratio) {
    // A ratio of 65535 gives weight 1, exactly the end shape; a ratio of 32768 gives about
    // 0.500008.
    const Blend blend(ratio / kRatioEnd);
    swf::ShapeGeometry frame;
    frame.bounds = blend(morph.startBounds, morph.endBounds);
    swf::ShapeStyles styles;
    styles.fillStyles = blend(morph.startFills, morph.endFills);
    styles.lineStyles = blend(morph.startLines, morph.endLines);
    frame.styleGroups.push_back(std::move(styles));
    frame.edges = blend(morph.startEdges, morph.endEdges);
    return frame;
}

} // namespace player
