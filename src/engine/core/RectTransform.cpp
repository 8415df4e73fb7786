/*
 * Resolves layout data into a rectangle: the anchors pick a span inside the parent, the pivot and
 * anchored position pick a point from that span, and the child is laid out around that point.
 */
#include "engine/core/RectTransform.h"

namespace engine {

namespace {
struct AnchorSpan {
    Vector2 min;
    Vector2 max;
};

// Equal anchors collapse the span to a point, so sizeDelta alone then sets the size.
AnchorSpan Span(const RectTransform& child, const Rect& parent) {
    Vector2 origin = parent.Min();
    Vector2 size = parent.Size();
    return {origin + Vector2::Scale(size, child.anchorMin), origin + Vector2::Scale(size, child.anchorMax)};
}
}  // namespace

Vector2 ComputePivotPosition(const RectTransform& child, const Rect& parentRect) {
    AnchorSpan span = Span(child, parentRect);
    // The anchored position is measured from the point of the anchor span that the pivot marks.
    return span.min + Vector2::Scale(span.max - span.min, child.pivot) + child.anchoredPosition;
}

Rect ComputeChildRect(const RectTransform& child, const Rect& parentRect) {
    AnchorSpan span = Span(child, parentRect);
    // A negative sizeDelta makes the child smaller than its span. With the default transform in a
    // 200 x 100 parent at the origin, the span is the point (100, 50), the size 100 x 100 and the
    // minimum corner (50, 0).
    Vector2 size = (span.max - span.min) + child.sizeDelta;
    Vector2 pivotPosition = ComputePivotPosition(child, parentRect);
    Vector2 min = pivotPosition - Vector2::Scale(size, child.pivot);
    return Rect{min.x, min.y, size.x, size.y};
}

}  // namespace engine
