#pragma once
// Places the children in cells of one size, row by row (or column by column) from a corner.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    // Numbered as layout files store them.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout(const Rect& ownRect) override;
    float PreferredHeight(float ownWidth) const override;
    float PreferredWidth(float ownHeight) const override;

    // Columns and rows for `count` children in a rectangle of that inner size.
    void GridSize(int count, float innerWidth, float innerHeight, int& columns, int& rows) const;

private:
    mutable std::vector<GameObject*> _children;
};

}  // namespace engine
