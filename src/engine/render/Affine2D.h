#pragma once
// A 2-D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. The UI composes one per object from
// canvas units (y up) to display pixels (y down), so drawing and hit tests share one transform.
#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2D Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D Rotation(float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scale and then rotate around `pivot`, as a RectTransform does.
    static Affine2D AroundPivot(Vector2 pivot, Vector2 scale, float degrees) {
        if (degrees == 0.0f && scale.x == 1.0f && scale.y == 1.0f) return {};
        return Translation(pivot.x, pivot.y) * Rotation(degrees) * Scaling(scale.x, scale.y) *
               Translation(-pivot.x, -pivot.y);
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyLinear(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    bool IsAxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
    bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    // False (and identity) for a map that squashes everything to a line or a point.
    bool Invert(Affine2D& out) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) {
            out = {};
            return false;
        }
        const float inv = 1.0f / det;
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }

    // (m * n).Apply(p) == m.Apply(n.Apply(p))
    friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
};

}  // namespace engine
