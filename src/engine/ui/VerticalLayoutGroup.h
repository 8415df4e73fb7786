#pragma once
// Stacks the children from the top, `spacing` apart. Heights are the children's own unless the
// group controls them; with childForceExpandHeight the spare height is shared out.
#include <cstdint>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;       // width from the group (inner width) instead of the child
    bool childControlHeight = false;      // height from the child's graphic's preferred height
    bool childForceExpandWidth = true;    // with childControlWidth: fill the inner width
    bool childForceExpandHeight = false;  // with childControlHeight: share the spare height

    void ApplyLayout(const Rect& ownRect) override;
    float PreferredHeight(float ownWidth) const override;
    float PreferredWidth(float ownHeight) const override;

private:
    // The children and their graphics, found again only when the hierarchy has changed.
    void RefreshChildren() const;
    float HeightOf(size_t index) const;
    mutable std::vector<GameObject*> _children;
    mutable std::vector<const Graphic*> _graphics;  // per child, null without one
    mutable uint64_t _childrenVersion = 0;
};

}  // namespace engine
