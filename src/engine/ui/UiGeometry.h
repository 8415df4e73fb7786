#pragma once
// Where an object's rectangle is on the display, computed from its root canvas down with the same
// transforms drawing uses (layout groups as resolved in the last frame). Screen points here are
// pixels with the origin at the bottom-left, y up, like pointer positions.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Affine2D.h"

namespace engine {

class GameObject;

struct ObjectGeometry {
    Rect rect;          // canvas units
    Affine2D toScreen;  // canvas units → display pixels (y down)
    float pixelsPerUnit = 1.0f;
};

// False when the object is not under a canvas.
bool ComputeGeometry(const GameObject& object, ObjectGeometry& out);

// The display pixel (y down) at the centre of the object's rectangle.
bool ScreenCenterOf(const GameObject& object, float& x, float& y);

// `screenPoint` in the object's own rectangle space, relative to its pivot (canvas units).
bool ScreenPointToLocalPointInRectangle(const GameObject& object, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const GameObject& object, Vector2 screenPoint);
// Corners in screen points (y up): bottom-left, top-left, top-right, bottom-right.
bool GetScreenCorners(const GameObject& object, Vector2 corners[4]);

// Display pixels (y down) ↔ screen points (y up).
Vector2 DisplayToScreenPoint(float x, float y);
Vector2 ScreenPointToDisplay(Vector2 screenPoint);

}  // namespace engine
