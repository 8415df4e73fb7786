#pragma once
// A sprite or a plain colour box, optionally with rounded corners, a vertical gradient, and a
// partial fill (horizontal, vertical or radial) for progress bars and timers.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Numbered as layout files store them.
enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
// fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
public:
    SpritePtr sprite;  // none: a plain box of `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0…1, Filled only
    bool fillClockwise = true;
    bool preserveAspect = false;  // keep the sprite's proportions inside the rectangle
    float cornerRadius = 0.0f;    // canvas units; 0 = square corners
    bool useGradient = false;     // plain boxes: from `color` at the top to gradientBottom
    Color gradientBottom = Color::White();

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    void Draw(UiPainter& painter, const DrawItem& item) override;
    uint64_t VisualStamp() const override;
    float PreferredWidth() const override { return sprite ? float(sprite->Width()) : 0.0f; }
    float PreferredHeight() const override { return sprite ? float(sprite->Height()) : 0.0f; }

private:
    Rect DrawRect(const Rect& rect) const;
};

}  // namespace engine
