/*
 * Draws the caret as a plain box where the label recorded the end of its text in its own last
 * Draw, or at a place worked out from the label's alignment when it recorded none.
 */
#include "engine/ui/InputCaret.h"

#include <bit>

#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace engine {

uint64_t InputCaret::VisualStamp() const {
    const Text* text = label.Get();
    return MixStamp(MixStamp(Graphic::VisualStamp(), std::bit_cast<uint32_t>(width)), text ? text->VisualStamp() : 0);
}

void InputCaret::Draw(UiPainter& painter, const DrawItem& item) {
    const Text* text = label.Get();
    if (!text) return;
    Vector2 bottom;
    float height = 0.0f;
    if (!text->LastCaret(bottom, height) || height <= 0.0f) {
        // Nothing typed yet: where the first character will go.
        height = float(text->fontSize) * 1.2f;
        const Rect& r = item.rect;
        const float across = 0.5f * float(static_cast<int>(HorizontalOf(text->alignment)));
        const int vertical = VerticalOf(text->alignment);
        // y grows upwards, so row 0 puts the bar against the upper edge. In a rectangle at y 0, 40
        // high, a 24 high bar gets y 16, 8 or 0.
        const float y = vertical == 0   ? r.y + r.height - height
                        : vertical == 1 ? r.y + (r.height - height) * 0.5f
                                        : r.y;
        bottom = {r.x + (r.width - width) * across, y};
    }
    const Color c = DrawColor();
    painter.DrawBox(item, Rect{bottom.x, bottom.y, width, height}, 0.0f, c, c);
}

}  // namespace engine
