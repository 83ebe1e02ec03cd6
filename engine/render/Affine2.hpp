#pragma once
#include "engine/Math.hpp"
#include "engine/Transform.hpp"

namespace Engine {

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// This map after `inner`: (this * inner)(p) = this(inner(p)).
    constexpr Affine2 operator*(const Affine2& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    /// Only for an invertible map (Determinant() != 0).
    Affine2 Inverse() const {
        float det = Determinant();
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Local-to-world map of a transform in the xy plane.
    static Affine2 Of(const Transform& t) {
        Vec2 o = t.TransformPoint({0, 0, 0}).xy();
        Vec2 x = t.TransformPoint({1, 0, 0}).xy() - o;
        Vec2 y = t.TransformPoint({0, 1, 0}).xy() - o;
        return {x.x, x.y, y.x, y.y, o.x, o.y};
    }
};

}  // namespace Engine
