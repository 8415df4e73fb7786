/*
 * Draws a sprite or a coloured box, whole or partly filled, and digests the fields that affect its
 * look. Draw first fits the rectangle to the sprite's aspect, then hands a full image straight to
 * the painter. A partial fill instead fetches a full-size texture and shows a slice or a radial
 * part of it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/UiPainter.h"

namespace engine {

uint64_t Image::VisualStamp() const {
    uint64_t stamp = Graphic::VisualStamp();
    stamp = MixStamp(stamp, sprite ? sprite->Id() : 0);
    // Each field gets its own bits; the uint8_t cast keeps a negative origin from sign-extending
    // over the flags above it.
    stamp = MixStamp(stamp, uint64_t(type) | uint64_t(fillMethod) << 8 | uint64_t(uint8_t(fillOrigin)) << 16 |
                                uint64_t(fillClockwise) << 24 | uint64_t(preserveAspect) << 25 |
                                uint64_t(useGradient) << 26);
    stamp = MixStamp(stamp, uint64_t(std::bit_cast<uint32_t>(fillAmount)) << 32 | std::bit_cast<uint32_t>(cornerRadius));
    return MixStamp(stamp, gradientBottom.Packed());
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = GetRectTransform();
    // With stretched anchors the size delta is relative to the parent; fix the anchors' span
    // first, as the parent's size is not known here.
    rt.anchorMax = rt.anchorMin;
    // With the anchors together their span is zero, so the size delta is the size itself.
    rt.sizeDelta = sprite->Size();
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::DrawRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->Width() <= 0 || sprite->Height() <= 0) return rect;
    const float spriteAspect = float(sprite->Width()) / float(sprite->Height());
    // A rectangle without height takes the sprite's aspect, which avoids dividing by zero.
    const float rectAspect = rect.height > 0 ? rect.width / rect.height : spriteAspect;
    Rect r = rect;
    // The rectangle shrinks on one axis and stays centred: a 200 × 100 sprite in a 100 × 100
    // rectangle becomes 50 high, moved by 25.
    if (spriteAspect > rectAspect) {
        r.height = rect.width / spriteAspect;
        r.y = rect.y + (rect.height - r.height) * 0.5f;
    } else {
        r.width = rect.height * spriteAspect;
        r.x = rect.x + (rect.width - r.width) * 0.5f;
    }
    return r;
}

void Image::Draw(UiPainter& painter, const DrawItem& item) {
    const Rect rect = DrawRect(item.rect);
    const Color tinted = DrawColor();
    // The gradient's bottom colour takes the tint but not `color`, which applies to the top.
    const Color bottom = useGradient ? gradientBottom * Tint() : tinted;
    const float amount = type == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f) return;
    if (amount >= 1.0f) {
        if (sprite)
            painter.DrawSprite(item, sprite, rect, tinted, cornerRadius);
        else
            painter.DrawBox(item, rect, cornerRadius, tinted, bottom);
        return;
    }

    // A partial fill draws part of the full-size texture, so the filled part never re-bakes.
    const ScreenQuad q = MakeScreenQuad(item.toScreen, rect);
    if (q.width <= 0 || q.height <= 0 || !painter.Shows(item, q, std::max(tinted.a, bottom.a))) return;
    const float radiusPixels = cornerRadius * item.pixelsPerUnit;
    SDL_Texture* texture = nullptr;
    Color modulate = Color::White();
    if (sprite) {
        texture = painter.Textures().ScaledSprite(sprite, q.width, q.height, radiusPixels);
        // A sprite is coloured while drawing; a box texture is made with its colours, so its
        // modulate stays white.
        modulate = tinted;
    } else if (radiusPixels > 0.0f || useGradient || fillMethod == FillMethod::Radial360) {
        // A plain square-cornered linear fill needs no texture and ends as a simple box below.
        texture = painter.Textures().Box(q.width, q.height, radiusPixels, tinted, bottom);
    }
    if (fillMethod == FillMethod::Radial360) {
        painter.DrawRadial(item, texture, rect, modulate, amount, fillOrigin, fillClockwise);
        return;
    }
    Rect part = rect;
    SDL_Rect src{0, 0, q.width, q.height};
    if (fillMethod == FillMethod::Horizontal) {
        part.width = rect.width * amount;
        // At least one texture column is kept, however small the amount. At 0.25 of 200 pixels, 50
        // columns show, starting at 150 when the origin is 1.
        src.w = std::max(1, int(q.width * amount + 0.5f));
        if (fillOrigin == 1) {
            part.x = rect.x + rect.width - part.width;
            src.x = q.width - src.w;
        }
    } else {
        // Origin 1 fills from the top, any other value from the bottom.
        part.height = rect.height * amount;
        src.h = std::max(1, int(q.height * amount + 0.5f));
        // Texture rows run top-down while canvas y runs up.
        if (fillOrigin == 1)
            part.y = rect.y + rect.height - part.height;
        else
            src.y = q.height - src.h;
    }
    if (texture)
        painter.DrawTexture(item, texture, &src, part, modulate);
    else
        painter.DrawBox(item, part, 0.0f, tinted, tinted);
}

}  // namespace engine
