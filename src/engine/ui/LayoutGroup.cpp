#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void LayoutGroup::CollectChildren(std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& child : GetGameObject().Children()) {
        if (child->ActiveSelf() && !child->IsDestroying()) out.push_back(child.get());
    }
}

void LayoutGroup::PlaceChild(GameObject& child, float x, float y, float width, float height) {
    RectTransform& rt = child.rectTransform;
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {0.0f, 1.0f};
    rt.sizeDelta = {width, height};
    rt.anchoredPosition = {x + rt.pivot.x * width, -(y + (1.0f - rt.pivot.y) * height)};
}

// A child's own size: its fixed size when its anchors meet, else what it asked for last.
float LayoutGroup::ChildWidth(const GameObject& child) {
    return child.rectTransform.sizeDelta.x;
}
float LayoutGroup::ChildHeight(const GameObject& child) {
    return child.rectTransform.sizeDelta.y;
}

}  // namespace engine
