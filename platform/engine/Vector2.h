/*
 * Plain value type for 2D arithmetic: the binary operators return new vectors, the compound ones
 * change the left side and return it for chaining, and Distance is the magnitude of a difference.
 */
#pragma once

#include <cmath>

namespace plat {

// A point or direction in 2D; screen points are in pixels, y up from the bottom-left corner.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of both components with no tolerance, so positions that differ only by
    // rounding count as different; Collider2D's static sync uses this to detect a move.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // `t` is not clamped, so values outside 0 to 1 extrapolate: from x = 2 to x = 6, 0.5 gives 4
    // and 1.5 gives 8.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

}  // namespace plat
