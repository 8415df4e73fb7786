/*
 * Measures and places a vertical stack of children. Both preferred sizes and ApplyLayout begin by
 * refilling the shared child list, so its contents are valid only within one pass. Measuring and
 * placing take heights from the same helper, which keeps the reported height in step with the
 * positions given out.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A child without a graphic, or whose graphic prefers no height, falls back to its own height even
// when the group controls heights.
float VerticalLayoutGroup::HeightOf(const GameObject& child) const {
    if (childControlHeight) {
        if (const auto* g = child.GetComponent<Graphic>(); g && g->PreferredHeight() > 0.0f)
            return g->PreferredHeight();
    }
    return ChildHeight(child);
}

float VerticalLayoutGroup::PreferredHeight(float) const {
    CollectChildren(_children);
    float total = padding.top + padding.bottom;
    for (size_t i = 0; i < _children.size(); ++i) {
        total += HeightOf(*_children[i]);
        if (i > 0) total += spacing;
    }
    return total;
}

float VerticalLayoutGroup::PreferredWidth(float) const {
    CollectChildren(_children);
    float widest = 0.0f;
    for (const GameObject* c : _children)
        widest = std::max(widest, ChildWidth(*c));
    return padding.left + padding.right + widest;
}

void VerticalLayoutGroup::ApplyLayout(const Rect& ownRect) {
    CollectChildren(_children);
    if (_children.empty()) return;
    const float innerWidth = std::max(0.0f, ownRect.width - padding.left - padding.right);
    const float innerHeight = std::max(0.0f, ownRect.height - padding.top - padding.bottom);
    float used = 0.0f;
    for (size_t i = 0; i < _children.size(); ++i)
        used += HeightOf(*_children[i]) + (i > 0 ? spacing : 0.0f);
    // Negative when the children overflow. They are then not shrunk: they start at the top padding
    // and run past the bottom.
    const float spare = innerHeight - used;
    float extraEach = 0.0f;
    float y = padding.top;
    if (childControlHeight && childForceExpandHeight && spare > 0.0f) {
        // Sharing uses up the spare height, so vertical alignment applies only in the other
        // branch. With inner height 300 and three children of 80 spaced by 10, 260 is used and
        // each child gains 40 / 3, about 13.3.
        extraEach = spare / float(_children.size());
    } else if (spare > 0.0f) {
        const int vertical = VerticalOf(childAlignment);
        if (vertical == 1)
            y += spare * 0.5f;
        else if (vertical == 2)
            y += spare;
    }
    const HorizontalAlign h = HorizontalOf(childAlignment);
    for (GameObject* child : _children) {
        const float height = HeightOf(*child) + extraEach;
        const float width = (childControlWidth && childForceExpandWidth) ? innerWidth : ChildWidth(*child);
        float x = padding.left;
        // A child wider than the inner width gives a negative offset here and sticks out equally
        // on both sides.
        if (h == HorizontalAlign::Center)
            x += (innerWidth - width) * 0.5f;
        else if (h == HorizontalAlign::Right)
            x += innerWidth - width;
        PlaceChild(*child, x, y, width, height);
        y += height + spacing;
    }
}

}  // namespace engine
