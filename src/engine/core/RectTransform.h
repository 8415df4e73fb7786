#pragma once
// The layout data every GameObject carries. Plain data: the UI layer resolves it into rectangles
// (once a frame, when dirty) with ComputeChildRect below.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};   // fraction of the parent rectangle, (0,0) = bottom-left
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};       // fraction of the own rectangle
    Vector2 anchoredPosition;        // pivot offset from the anchor reference point, canvas units
    Vector2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' span, canvas units
    Vector2 localScale{1.0f, 1.0f};  // applied around the pivot when drawing; not part of the rect
    float localRotationZ = 0.0f;     // degrees, counter-clockwise, around the pivot; may pass 360

    // Stretch to fill the parent exactly (anchors 0..1, no size delta).
    void StretchToParent() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {0.0f, 0.0f};
        anchoredPosition = {0.0f, 0.0f};
    }
};

// The child's rectangle in the parent's coordinate space (scale and rotation excluded).
// Pure, so layout and hit tests agree.
Rect ComputeChildRect(const RectTransform& child, const Rect& parentRect);

// Where the child's pivot lies inside the parent's coordinate space.
Vector2 ComputePivotPosition(const RectTransform& child, const Rect& parentRect);

}  // namespace engine
