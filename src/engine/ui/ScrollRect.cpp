/*
 * Moves a content object by changing its anchored position, from drags, wheel steps and a late
 * update that runs inertia and the spring. Movement limits come from one calculation, which gives
 * the correction that would bring the content back to the view's edges; each movement type uses it
 * differently. While dragging, the late update only measures velocity, and after release it spends
 * it. Listeners hear of a change once the normalized position differs from the last one reported.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

// How far an over-drag shows: resistance grows as the content goes past the edge.
float RubberDelta(float overStretching, float viewSize) {
    // The result keeps the sign and stays below the view size however far the drag goes. With a
    // view of 400, an overshoot of 100 gives (1 - 1 / 1.1375) * 400, about 48.
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring step; the polynomial stands in for e^x, which keeps long frames
// stable. `speed` carries the motion from frame to frame, so the caller must keep one per axis.
// From 0 towards 10 with smoothTime 0.1 and dt 0.016, the first step moves about 0.4 and leaves a
// speed of about 46.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    return target + (change + temp) * exp;
}

}  // namespace

// Returns false, with both outputs untouched, when there is no content or a geometry can't be
// computed. Callers compare the two rectangles directly, so both must be in the same coordinates.
bool ScrollRect::Bounds(Rect& view, Rect& contentRect) const {
    const GameObject* c = content.Get();
    if (!c) return false;
    const GameObject* v = viewport.Get() ? viewport.Get() : &GetGameObject();
    ObjectGeometry vg;
    ObjectGeometry cg;
    if (!ComputeGeometry(*v, vg) || !ComputeGeometry(*c, cg)) return false;
    view = vg.rect;
    contentRect = cg.rect;
    return true;
}

// The correction to add after moving the content by `delta`; zero means no gap at either edge. For
// a view from 0 to 100 and content from -150 to 50, the far edge falls short and the result is
// +50.
Vector2 ScrollRect::Offset(const Vector2& delta) const {
    Rect view;
    Rect rect;
    if (!Bounds(view, rect)) return {};
    Vector2 offset;
    auto axis = [&](float viewMin, float viewSize, float contentMin, float contentSize, float pivot,
                    float d) {
        float cMin = contentMin + d;
        float cMax = cMin + contentSize;
        // Content smaller than the view keeps its place by its pivot.
        if (contentSize < viewSize) {
            // Widens the content to the view's size for the test. With view 100, content 60 and
            // pivot 1, all 40 go below the minimum, so the content rests against the top or right
            // edge.
            const float diff = viewSize - contentSize;
            cMin -= diff * pivot;
            cMax += diff * (1.0f - pivot);
        }
        const float viewMax = viewMin + viewSize;
        // Content is now at least as large as the view, so at most one of these two gaps can
        // exist.
        if (cMin > viewMin) return viewMin - cMin;
        if (cMax < viewMax) return viewMax - cMax;
        return 0.0f;
    };
    const RectTransform& rt = content.Get()->rectTransform;
    if (horizontal) offset.x = axis(view.x, view.width, rect.x, rect.width, rt.pivot.x, delta.x);
    if (vertical) offset.y = axis(view.y, view.height, rect.y, rect.height, rt.pivot.y, delta.y);
    return offset;
}

void ScrollRect::MoveContent(Vector2 delta) {
    GameObject* c = content.Get();
    if (!c) return;
    // Movement on a switched-off axis is dropped here, so callers may pass both components.
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    c->rectTransform.anchoredPosition += delta;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !content.Get()) return;
    ObjectGeometry g;
    if (!ComputeGeometry(GetGameObject(), g)) return;
    _dragging = true;
    velocity = {};
    _springVelocity = {};
    _dragStartContent = content.Get()->rectTransform.anchoredPosition;
    // Taken from the press, not the current position, so pointer movement made before the drag
    // began counts too. Dividing by pixelsPerUnit turns pixels into canvas units.
    _dragStartPointer = data.pressPosition / g.pixelsPerUnit;
    _lastPosition = _dragStartContent;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !content.Get()) return;
    ObjectGeometry g;
    if (!ComputeGeometry(GetGameObject(), g)) return;
    const Vector2 pointer = data.position / g.pixelsPerUnit;
    // Worked out from the drag's start each time, so edge resistance doesn't build up from event
    // to event.
    Vector2 target = _dragStartContent + (pointer - _dragStartPointer);
    RectTransform& rt = content.Get()->rectTransform;
    const Vector2 delta = target - rt.anchoredPosition;
    Vector2 offset = Offset(delta);
    if (movementType == MovementType::Clamped) {
        target += offset;
    } else if (movementType == MovementType::Elastic) {
        Rect view;
        Rect rect;
        if (Bounds(view, rect)) {
            // Removes the overshoot and puts back its damped part: 100 past the edge of a 400 view
            // shows as about 48.
            if (offset.x != 0.0f) target.x = target.x + offset.x - RubberDelta(offset.x, view.width);
            if (offset.y != 0.0f) target.y = target.y + offset.y - RubberDelta(offset.y, view.height);
        }
    }
    MoveContent(target - rt.anchoredPosition);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    // One wheel step moves 40 canvas units at sensitivity 1.
    Vector2 delta{0.0f, -data.scrollDelta.y * 40.0f * scrollSensitivity};
    // When only the horizontal axis scrolls, the same wheel drives it.
    if (!vertical && horizontal) delta = {data.scrollDelta.y * 40.0f * scrollSensitivity, 0.0f};
    MoveContent(delta);
    // Applied after the move, so the wheel stops hard at the edges even when elastic.
    if (movementType != MovementType::Unrestricted) MoveContent(Offset({}));
    NotifyIfMoved();
}

void ScrollRect::OnDisable() {
    _dragging = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    GameObject* c = content.Get();
    if (!c) return;
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    RectTransform& rt = c->rectTransform;
    if (_dragging) {
        if (dt > 0.0f) {
            const Vector2 instant = (rt.anchoredPosition - _lastPosition) / dt;
            // Smooths the velocity over frames: at 0.016 s the new sample weighs 16%, from 0.1 s
            // on it replaces the old value. Holding still before release lets the velocity fade,
            // so the content isn't flung.
            velocity = Vector2::Lerp(velocity, instant, std::min(1.0f, dt * 10.0f));
        }
    } else if (dt > 0.0f) {
        const Vector2 offset = Offset({});
        Vector2 position = rt.anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? velocity.x : velocity.y;
            float& sv = axis == 0 ? _springVelocity.x : _springVelocity.y;
            const float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0.0f) {
                // Past an edge the spring takes over from inertia, whose velocity is dropped
                // below.
                p = SmoothDamp(p, p + off, sv, elasticity, dt);
                if (std::fabs(sv) < 1.0f && std::fabs(off) < 0.5f) sv = 0.0f;
                v = 0.0f;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, a speed of 1000
                // is 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        MoveContent(position - rt.anchoredPosition);
        if (movementType == MovementType::Clamped) {
            // Measured again after the move, so the overshoot is undone in the same frame and
            // inertia ends on the axis that hit an edge.
            const Vector2 off = Offset({});
            if (off.x != 0.0f) velocity.x = 0.0f;
            if (off.y != 0.0f) velocity.y = 0.0f;
            MoveContent(off);
        }
    }
    _lastPosition = rt.anchoredPosition;
    NotifyIfMoved();
}

float ScrollRect::VerticalNormalizedPosition() const {
    Rect view;
    Rect rect;
    if (!Bounds(view, rect) || rect.height <= view.height) return 0.0f;
    // The hidden height below the view over the total hidden height: content 300 high with its
    // bottom 200 under that of a 100 view gives 200 / 200 = 1, the top. Content that fits reports
    // 0.
    return std::clamp((view.y - rect.y) / (rect.height - view.height), 0.0f, 1.0f);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Rect view;
    Rect rect;
    if (!Bounds(view, rect) || rect.width <= view.width) return 0.0f;
    return std::clamp((view.x - rect.x) / (rect.width - view.width), 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Rect view;
    Rect rect;
    if (!Bounds(view, rect) || !content.Get()) return;
    // The inverse of the getter: for 0.5 with 200 hidden, the content's bottom goes 100 below the
    // view's. Content that fits gets its bottom edge aligned with the view's.
    const float wantedMin =
        view.y - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, rect.height - view.height);
    content.Get()->rectTransform.anchoredPosition.y += wantedMin - rect.y;
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    Rect view;
    Rect rect;
    if (!Bounds(view, rect) || !content.Get()) return;
    const float wantedMin = view.x - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, rect.width - view.width);
    content.Get()->rectTransform.anchoredPosition.x += wantedMin - rect.x;
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Vector2 now{HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    if (now == _notifiedPosition) return;
    // Stored before the callback, so a listener that moves the content is compared with the new
    // value. The initial -1 lies outside 0 to 1, so the first check notifies.
    _notifiedPosition = now;
    onValueChanged.Invoke(now);
}

}  // namespace engine
