#pragma once

#include <cmath>

#include "platform/engine/Vector2.h"

namespace plat {

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        // Most transforms are not turned: cos and sin of a zero (of either sign) are 1 and that zero.
        const float cs = r == 0.0f ? 1.0f : std::cos(r), sn = r == 0.0f ? r : std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Matrix2D operator*(const Matrix2D& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Matrix2D Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) return {0, 0, 0, 0, 0, 0};
        const float i = 1.0f / det;
        return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
    }
};

}  // namespace plat
