#pragma once
// The base of everything a canvas draws (Image, Text). A graphic under a canvas is drawn in
// hierarchy order and, with raycastTarget, can be hit by the pointer.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class UiPainter;
struct DrawItem;

// Folds one value into a visual stamp.
inline uint64_t MixStamp(uint64_t stamp, uint64_t value) {
    stamp ^= value + 0x9e3779b97f4a7c15ULL + (stamp << 6) + (stamp >> 2);
    return stamp * 0xff51afd7ed558ccdULL;
}

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;  // takes pointer hits (also when fully transparent)

    // Multiplies the drawn colour without touching `color`; a selectable's colour transition
    // moves it. Fades over `duration` real seconds (0 = at once).
    void CrossFadeColor(const Color& target, float duration);
    // The tint now (advanced by the renderer once a frame).
    const Color& Tint() const { return _tint; }
    Color DrawColor() const { return color * _tint; }

    virtual void Draw(UiPainter& painter, const DrawItem& item) = 0;
    // A digest of everything it draws besides where (which the frame knows): colour, tint and
    // the subclass's own fields. Equal digests in two frames mean equal pixels, so a window may
    // keep the frame it shows.
    virtual uint64_t VisualStamp() const;
    // Size a layout should give it when it has no opinion of its own (0 = none).
    virtual float PreferredWidth() const { return 0.0f; }
    virtual float PreferredHeight() const { return 0.0f; }

    // Renderer's per-frame step of the tint fade.
    void AdvanceTint(float unscaledDelta);

private:
    Color _tint = Color::White();
    Color _tintFrom = Color::White();
    Color _tintTo = Color::White();
    float _tintDuration = 0.0f;
    float _tintElapsed = 0.0f;
};

}  // namespace engine
