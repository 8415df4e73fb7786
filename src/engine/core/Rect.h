#pragma once
// An axis-aligned rectangle in canvas units. Origin at the bottom-left, y grows upwards: the
// convention of the layout data (anchor (0,0) is the parent's bottom-left corner).
#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;       // left edge
    float y = 0.0f;       // bottom edge
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

}  // namespace engine
