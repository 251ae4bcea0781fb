/*
 * Builds, composes and inverts affine transforms. FromSwf turns the 16.16 fixed-point scale and
 * rotate-skew pairs into doubles and keeps the identity's values where they are absent. operator*
 * multiplies the 2x2 parts and carries the inner translation through the outer transform. Inverted
 * undoes the linear part and then the translation.
 */
#include "viewer/player/Matrix2D.h"

#include <cmath>

namespace player {

namespace {

constexpr double kFixed16Unit = 65536.0;

} // namespace

Matrix2D Matrix2D::FromSwf(const swf::Matrix& matrix) {
    Matrix2D result;
    if (matrix.scale) {
        // A scale of 98304 becomes 98304 / 65536 = 1.5.
        result.a = matrix.scale->first / kFixed16Unit;
        result.d = matrix.scale->second / kFixed16Unit;
    }
    if (matrix.rotateSkew) {
        result.b = matrix.rotateSkew->first / kFixed16Unit;
        result.c = matrix.rotateSkew->second / kFixed16Unit;
    }
    result.tx = matrix.translateX;
    result.ty = matrix.translateY;
    return result;
}

Matrix2D Matrix2D::operator*(const Matrix2D& inner) const {
    Matrix2D result;
    result.a = a * inner.a + c * inner.b;
    result.b = b * inner.a + d * inner.b;
    result.c = a * inner.c + c * inner.d;
    result.d = b * inner.c + d * inner.d;
    result.tx = a * inner.tx + c * inner.ty + tx;
    result.ty = b * inner.tx + d * inner.ty + ty;
    return result;
}

std::optional<Matrix2D> Matrix2D::Inverted() const {
    const double determinant = a * d - b * c;
    // A near-zero determinant means the transform flattens the plane onto a line or a point, which
    // has no inverse.
    if (std::abs(determinant) < 1e-12) {
        return std::nullopt;
    }
    Matrix2D result;
    result.a = d / determinant;
    result.b = -b / determinant;
    result.c = -c / determinant;
    result.d = a / determinant;
    // The inverse translation is the original translation mapped by the inverted linear part and
    // negated.
    result.tx = -(result.a * tx + result.c * ty);
    result.ty = -(result.b * tx + result.d * ty);
    return result;
}

} // namespace player
