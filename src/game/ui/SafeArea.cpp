#include "game/ui/SafeArea.h"

#include "engine/core/GameObject.h"

namespace UI {

void SafeArea::Awake() {
    // With the anchors 0…1 vertically, the bottom inset is the offset of the bottom edge.
    const engine::RectTransform& rt = GetRectTransform();
    _baseBottom = rt.anchoredPosition.y - rt.sizeDelta.y * rt.pivot.y;
}

void SafeArea::SetBottomOffset(float offset) {
    engine::RectTransform& rt = GetRectTransform();
    const float top = rt.anchoredPosition.y + rt.sizeDelta.y * (1.0f - rt.pivot.y);
    const float bottom = _baseBottom + offset;
    rt.sizeDelta.y = top - bottom;
    rt.anchoredPosition.y = bottom + rt.sizeDelta.y * rt.pivot.y;
    _bottomOffset = offset;
}

}  // namespace UI
