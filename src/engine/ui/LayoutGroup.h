#pragma once
// Positions the active children of its object. Runs once a frame while the UI is resolved, before
// the children are laid out, and drives their anchors (top-left), positions and sizes.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out inside `ownRect` (canvas units).
    virtual void ApplyLayout(const Rect& ownRect) = 0;
    // The size the children need, for a content size fitter (width known from the rectangle).
    virtual float PreferredHeight(float ownWidth) const = 0;
    virtual float PreferredWidth(float ownHeight) const = 0;

protected:
    // Active children in order, the ones that take part in layout.
    void CollectChildren(std::vector<GameObject*>& out) const;
    // Puts a child's rectangle at (x, y) from the parent's top-left corner (y down), w × h.
    static void PlaceChild(GameObject& child, float x, float y, float width, float height);
    static float ChildWidth(const GameObject& child);
    static float ChildHeight(const GameObject& child);
};

}  // namespace engine
