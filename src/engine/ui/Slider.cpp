/*
 * Turns pointer positions into a value between two limits and shows that value by moving the
 * anchors of a fill and a handle inside their parents. Pointer input passes through a 0 to 1
 * fraction, which is mirrored for the reversed directions both when read and when shown. A value
 * written straight to the field is noticed in the late update, which refreshes the visuals without
 * raising an event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

float Slider::Clamp(float v) const {
    // std::clamp needs its limits in order, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Swapped limits work: from 10 to 0, a value of 2.5 gives
    // -7.5 / -10 = 0.75.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (clamped == value) {
        // Refreshed even without a change, but no event is raised.
        UpdateVisuals();
        return;
    }
    value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value = Clamp(value);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    // The value may have been written through the field.
    if (value != _shownValue) UpdateVisuals();
}

void Slider::UpdateVisuals() {
    _shownValue = value;
    const float t = NormalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // Writes only the sliding axis, so the anchors across it keep their layout values.
    auto set = [axis](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
    // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed, so it grows from the
    // opposite end.
    if (GameObject* fill = fillRect.Get()) {
        RectTransform& rt = fill->rectTransform;
        set(rt.anchorMin, reversed ? 1.0f - t : 0.0f);
        set(rt.anchorMax, reversed ? 1.0f : t);
    }
    if (GameObject* handle = handleRect.Get()) {
        RectTransform& rt = handle->rectTransform;
        const float at = reversed ? 1.0f - t : t;
        set(rt.anchorMin, at);
        set(rt.anchorMax, at);
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The area the fill or handle moves in is their parent; without one, the slider itself.
    const GameObject* area = &GetGameObject();
    if (GameObject* fill = fillRect.Get(); fill && fill->Parent())
        area = fill->Parent();
    else if (GameObject* handle = handleRect.Get(); handle && handle->Parent())
        area = handle->Parent();
    ObjectGeometry g;
    if (!ComputeGeometry(*area, g)) return;
    Affine2D inverse;
    // A transform that can't be inverted, such as one scaled to zero, leaves the value as it was.
    if (!g.toScreen.Invert(inverse)) return;
    const Vector2 p = inverse.Apply(ScreenPointToDisplay(data.position));
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // In an area starting at -100 and 200 wide, a pointer at 50 gives 150 / 200 = 0.75, which
    // RightToLeft turns into 0.25.
    float t = horizontal ? (g.rect.width > 0 ? (p.x - g.rect.x) / g.rect.width : 0.0f)
                         : (g.rect.height > 0 ? (p.y - g.rect.y) / g.rect.height : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base sets the pressed state first; the same button and interactable tests then guard the
    // jump to the pointer.
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetFromPointer(data);
}

}  // namespace engine
