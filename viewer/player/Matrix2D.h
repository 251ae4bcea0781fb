#pragma once

#include "viewer/swf/Geometry.h"

#include <optional>

namespace player {

// An affine transform in the SWF convention: x' = a x + c y + tx and
// y' = b x + d y + ty, translations in twips.
struct Matrix2D {
    double a = 1, b = 0, c = 0, d = 1;
    double tx = 0, ty = 0;

    static Matrix2D FromSwf(const swf::Matrix& matrix);
    // The transform that applies `inner` first, then this one.
    Matrix2D operator*(const Matrix2D& inner) const;
    std::optional<Matrix2D> Inverted() const;
    double MapX(double x, double y) const { return a * x + c * y + tx; }
    double MapY(double x, double y) const { return b * x + d * y + ty; }
};

} // namespace player
