/*
 * Draws a string as one cached texture, aligned in the item's rectangle, and notes where a caret
 * would stand. Draw fetches a new texture only when the settings in its key, or the cache itself,
 * have changed. The caret is reset at the start of each Draw and read later through LastCaret, so
 * the label has to be drawn before its caret.
 */
#include "engine/ui/Text.h"

#include <bit>
#include <cmath>
#include <functional>

#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

uint8_t StyleBits(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return FONT_STYLE_BOLD;
        case FontStyle::Italic:
            return FONT_STYLE_ITALIC;
        case FontStyle::BoldAndItalic:
            return FONT_STYLE_BOLD | FONT_STYLE_ITALIC;
        default:
            return FONT_STYLE_NORMAL;
    }
}

// Forces the low byte, alpha, to 255, so a text that only fades keeps its key and texture. Draw
// applies the real alpha when it paints.
uint32_t OpaqueRgb(const Color& c) {
    return (c.Packed() & 0xFFFFFF00u) | 0xFFu;
}

}  // namespace

uint64_t Text::VisualStamp() const {
    uint64_t stamp = MixStamp(Graphic::VisualStamp(), std::hash<std::string>{}(text));
    // Font size fills the upper 32 bits and the other settings sit at separate offsets below, so a
    // change in one is not mixed up with a change in another.
    stamp = MixStamp(stamp, uint64_t(uint32_t(fontSize)) << 32 | uint64_t(fontStyle) << 24 | uint64_t(alignment) << 16 |
                                uint64_t(horizontalOverflow) << 9 | uint64_t(verticalOverflow) << 8 |
                                uint64_t(supportRichText));
    return MixStamp(stamp, std::bit_cast<uint32_t>(lineSpacing));
}

// Anchors count row by row, three to a row: value 5 gives 5 % 3 = 2, right, and in VerticalOf 5 /
// 3 = 1, the middle row. Row 0 is the top.
HorizontalAlign HorizontalOf(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
        case 1:
            return HorizontalAlign::Center;
        case 2:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Left;
    }
}

int VerticalOf(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

// Has to compare every field that Draw writes into _drawnKey; one left out here would keep the old
// texture on screen after that setting changed.
bool Text::KeyMatches(const TextKey& key, float pixelsPerUnit, int wrapWidth) const {
    return key.markup == text && key.size == float(fontSize) && key.pixelsPerUnit == pixelsPerUnit &&
           key.rgb == OpaqueRgb(color) && key.wrapWidth == wrapWidth &&
           key.align == HorizontalOf(alignment) && key.style == StyleBits(fontStyle) &&
           key.richText == supportRichText && key.lineSpacing == lineSpacing;
}

// Returns false and leaves both outputs alone when the last Draw had no text or an empty layout;
// InputCaret then picks its own place.
bool Text::LastCaret(Vector2& bottom, float& height) const {
    if (!_hasCaret) return false;
    bottom = _caretBottom;
    height = _caretHeight;
    return true;
}

void Text::Draw(UiPainter& painter, const DrawItem& item) {
    _hasCaret = false;
    const float ppu = item.pixelsPerUnit > 0.0f ? item.pixelsPerUnit : 1.0f;
    const Rect& rect = item.rect;
    if (text.empty()) {
        _drawnWidth = _drawnHeight = 0.0f;
        _drawn.reset();
        return;
    }
    // Wrapping is done in pixels: 200.4 units at 2 pixels per unit give 401. The minimum of 1
    // matters because 0 stands for no wrapping.
    const int wrapWidth =
        horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1, int(std::lround(rect.width * ppu))) : 0;
    TextCache& cache = painter.Texts();
    if (!_drawn || _drawn->cacheId != cache.Id() || !KeyMatches(_drawnKey, ppu, wrapWidth)) {
        _drawnKey.markup = text;
        _drawnKey.size = float(fontSize);
        _drawnKey.pixelsPerUnit = ppu;
        _drawnKey.rgb = OpaqueRgb(color);
        _drawnKey.wrapWidth = wrapWidth;
        _drawnKey.align = HorizontalOf(alignment);
        _drawnKey.style = StyleBits(fontStyle);
        _drawnKey.richText = supportRichText;
        _drawnKey.lineSpacing = lineSpacing;
        _drawn = cache.Get(_drawnKey);
    }
    const TextTexture& t = *_drawn;
    if (t.width <= 0 || t.height <= 0) return;

    int shownHeight = t.height;
    if (verticalOverflow == VerticalWrapMode::Truncate && !t.lines.empty()) {
        // Cuts after the last whole line that fits, with half a pixel of slack for rounding. With
        // 20-pixel lines and 45 pixels of room the limit is 45.5, so two lines show, 40 pixels
        // high.
        const float limit = rect.height * ppu + 0.5f;
        shownHeight = t.lines.front().top + t.lines.front().height;  // the first line always shows
        for (const LaidOutLine& line : t.lines) {
            if (line.top + line.height <= limit) shownHeight = line.top + line.height;
        }
        shownHeight = std::min(shownHeight, t.height);
    }
    const float w = t.width / ppu;
    const float h = shownHeight / ppu;
    _drawnWidth = w;
    _drawnHeight = t.height / ppu;

    Rect local{rect.x, rect.y, w, h};
    switch (HorizontalOf(alignment)) {
        case HorizontalAlign::Center:
            local.x = rect.x + (rect.width - w) * 0.5f;
            break;
        case HorizontalAlign::Right:
            local.x = rect.x + rect.width - w;
            break;
        default:
            break;
    }
    switch (VerticalOf(alignment)) {
        case 0:
            local.y = rect.y + rect.height - h;
            break;
        case 1:
            local.y = rect.y + (rect.height - h) * 0.5f;
            break;
        default:
            break;
    }
    // Layout rows count down from the top while y grows upwards, so the caret is measured down
    // from this edge. With top 100, caretY 10, caretHeight 20 and 2 pixels per unit, its bottom is
    // 100 - 30 / 2 = 85.
    const float top = local.y + h;
    int caretX = t.caretX;
    int caretY = t.caretY;
    int caretHeight = t.caretHeight;
    if (caretIndex >= 0 && static_cast<size_t>(caretIndex) < text.size() && !t.lines.empty()) {
        // Inside the text: the caret follows the last line of the text before it, shifted as the
        // whole last line is (alignment). Laid out only while a field edits mid-text.
        static TextLayoutResult prefix;
        TextKey key = _drawnKey;
        key.markup.assign(text, 0, static_cast<size_t>(caretIndex));
        cache.Measure(key, prefix);
        // The end caret minus the last line's width is the shift alignment gave that line. If a
        // 120 wide line ends at 160, the shift is 40, and a prefix 50 wide puts the caret at 90.
        const int lineShift = t.caretX - t.lines.back().width;
        if (prefix.lines.empty()) {
            caretX = lineShift;
            caretY = t.lines.front().top;
            caretHeight = t.lines.front().height;
        } else {
            caretX = lineShift + prefix.lines.back().width;
            caretY = prefix.lines.back().top;
            caretHeight = prefix.lines.back().height;
        }
    }
    _caretBottom = {local.x + caretX / ppu, top - (caretY + caretHeight) / ppu};
    _caretHeight = caretHeight / ppu;
    _hasCaret = true;
    // Checked only after the caret is stored, so a layout without a texture still gives a caret
    // position.
    if (!t.texture) return;
    const SDL_Rect src{0, 0, t.width, shownHeight};
    const Color tint = Tint();
    painter.DrawTexture(item, t.texture.get(), &src, local, Color{tint.r, tint.g, tint.b, color.a * tint.a});
}

}  // namespace engine
