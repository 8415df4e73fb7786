/*
 * Splits the children into columns and rows of equal cells and places them. GridSize decides the
 * counts for both measuring and layout, so the preferred size and the placed grid follow the same
 * rules. ApplyLayout then aligns the used block inside the padding and mirrors the cells for the
 * start corner. The child list is a reused buffer that each of these calls fills afresh.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void GridLayoutGroup::GridSize(int count, float innerWidth, float innerHeight, int& columns,
                               int& rows) const {
    // With this and the limits below, both results are at least 1, which ApplyLayout needs because
    // it divides by them.
    count = std::max(count, 1);
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            // Rounds up so a part-filled row counts: 7 children in 3 columns need 3 rows.
            rows = (count + columns - 1) / columns;
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            columns = (count + rows - 1) / rows;
            break;
        default:
            if (startAxis == Axis::Horizontal) {
                // The last column has no spacing after it, so one spacing is added to the width:
                // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an
                // exact fit from rounding down to 2.
                columns = std::max(
                    1, int(std::floor((innerWidth + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
                columns = std::min(columns, count);
                rows = (count + columns - 1) / columns;
            } else {
                rows = std::max(
                    1, int(std::floor((innerHeight + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
                rows = std::min(rows, count);
                columns = (count + rows - 1) / rows;
            }
            break;
    }
}

float GridLayoutGroup::PreferredHeight(float ownWidth) const {
    CollectChildren(_children);
    if (_children.empty()) return padding.top + padding.bottom;
    int columns = 1;
    int rows = 1;
    // The height is what is being asked for, so 1e9 serves as no limit.
    GridSize(int(_children.size()), ownWidth - padding.left - padding.right, 1e9f, columns, rows);
    return padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y;
}

float GridLayoutGroup::PreferredWidth(float ownHeight) const {
    CollectChildren(_children);
    if (_children.empty()) return padding.left + padding.right;
    int columns = 1;
    int rows = 1;
    GridSize(int(_children.size()), 1e9f, ownHeight - padding.top - padding.bottom, columns, rows);
    return padding.left + padding.right + columns * cellSize.x + (columns - 1) * spacing.x;
}

void GridLayoutGroup::ApplyLayout(const Rect& ownRect) {
    CollectChildren(_children);
    if (_children.empty()) return;
    const float innerWidth = ownRect.width - padding.left - padding.right;
    const float innerHeight = ownRect.height - padding.top - padding.bottom;
    int columns = 1;
    int rows = 1;
    const int count = int(_children.size());
    GridSize(count, innerWidth, innerHeight, columns, rows);
    // Counts only columns that hold a child, so alignment ignores empty ones: 3 children in 5
    // fixed columns, filled by rows, are centred as 3 cells.
    const int usedColumns = std::min(columns, startAxis == Axis::Horizontal ? count : columns);
    const int usedRows = std::min(rows, startAxis == Axis::Vertical ? count : rows);
    const float usedWidth = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float usedHeight = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    float startX = padding.left;
    float startY = padding.top;
    const HorizontalAlign h = HorizontalOf(childAlignment);
    // If the grid is wider than the space, the difference is negative and a centred grid sticks
    // out equally on both sides.
    if (h == HorizontalAlign::Center)
        startX += (innerWidth - usedWidth) * 0.5f;
    else if (h == HorizontalAlign::Right)
        startX += innerWidth - usedWidth;
    // Here 1 means the middle and 2 the bottom; other values stay at the top.
    const int v = VerticalOf(childAlignment);
    if (v == 1)
        startY += (innerHeight - usedHeight) * 0.5f;
    else if (v == 2)
        startY += innerHeight - usedHeight;
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 columns filled by rows, index 4 lands in column 1 of row 1.
        int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors within the used columns: with 3 used, column 0 becomes 2, so a short last row
        // ends up on the right.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        PlaceChild(*_children[i], startX + column * (cellSize.x + spacing.x),
                   startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine
