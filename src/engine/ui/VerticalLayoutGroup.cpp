/*
 * Measures and places children in one column, using a cached child list that is rebuilt when the
 * hierarchy version moves. Measuring and placing both go through HeightOf, so the preferred height
 * and the applied layout agree on each child's base height.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/ui/Graphic.h"

namespace engine {

void VerticalLayoutGroup::RefreshChildren() const {
    const uint64_t version = HierarchyVersion::Current();
    if (_childrenVersion == version) return;
    _childrenVersion = version;
    CollectChildren(_children);
    _graphics.clear();
    // Null is pushed too, keeping both vectors in step by index.
    for (const GameObject* child : _children)
        _graphics.push_back(child->GetComponent<Graphic>());
}

// Needs RefreshChildren first. A child without a graphic, or whose graphic prefers 0, falls back
// to its own height.
float VerticalLayoutGroup::HeightOf(size_t index) const {
    if (childControlHeight) {
        if (const Graphic* g = _graphics[index]; g && g->PreferredHeight() > 0.0f)
            return g->PreferredHeight();
    }
    return ChildHeight(*_children[index]);
}

// Spacing counts only between children: paddings 10 and 10, heights 50 and 30, spacing 5 give 105.
float VerticalLayoutGroup::PreferredHeight(float) const {
    RefreshChildren();
    float total = padding.top + padding.bottom;
    for (size_t i = 0; i < _children.size(); ++i) {
        total += HeightOf(i);
        if (i > 0) total += spacing;
    }
    return total;
}

float VerticalLayoutGroup::PreferredWidth(float) const {
    RefreshChildren();
    float widest = 0.0f;
    for (const GameObject* c : _children)
        widest = std::max(widest, ChildWidth(*c));
    return padding.left + padding.right + widest;
}

void VerticalLayoutGroup::ApplyLayout(const Rect& ownRect) {
    RefreshChildren();
    // Also keeps the division by the child count below away from zero.
    if (_children.empty()) return;
    const float innerWidth = std::max(0.0f, ownRect.width - padding.left - padding.right);
    const float innerHeight = std::max(0.0f, ownRect.height - padding.top - padding.bottom);
    float used = 0.0f;
    for (size_t i = 0; i < _children.size(); ++i)
        used += HeightOf(i) + (i > 0 ? spacing : 0.0f);
    // Inner height 185 with 85 used leaves 100: expanding adds 50 to each of two children, while
    // middle alignment moves the column down by 50. When children overflow, spare is negative and
    // they start at the top padding.
    const float spare = innerHeight - used;
    float extraEach = 0.0f;
    float y = padding.top;
    if (childControlHeight && childForceExpandHeight && spare > 0.0f) {
        extraEach = spare / float(_children.size());
    } else if (spare > 0.0f) {
        const int vertical = VerticalOf(childAlignment);
        if (vertical == 1)
            y += spare * 0.5f;
        else if (vertical == 2)
            y += spare;
    }
    const HorizontalAlign h = HorizontalOf(childAlignment);
    for (size_t i = 0; i < _children.size(); ++i) {
        GameObject* child = _children[i];
        const float height = HeightOf(i) + extraEach;
        const float width = (childControlWidth && childForceExpandWidth) ? innerWidth : ChildWidth(*child);
        float x = padding.left;
        // A child wider than the inner width gets a negative shift: 140 centred in 100 moves 20
        // left of the padding.
        if (h == HorizontalAlign::Center)
            x += (innerWidth - width) * 0.5f;
        else if (h == HorizontalAlign::Right)
            x += innerWidth - width;
        PlaceChild(*child, x, y, width, height);
        y += height + spacing;
    }
}

}  // namespace engine
