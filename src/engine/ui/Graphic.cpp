/*
 * Fades a graphic's tint: CrossFadeColor sets the end points, AdvanceTint steps between them, and
 * VisualStamp folds in the current tint.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

void Graphic::CrossFadeColor(const Color& target, float duration) {
    if (duration <= 0.0f) {
        _tint = _tintFrom = _tintTo = target;
        _tintDuration = _tintElapsed = 0.0f;
        return;
    }
    // Starting from the current tint lets an interrupted fade continue without a jump.
    _tintFrom = _tint;
    _tintTo = target;
    _tintDuration = duration;
    _tintElapsed = 0.0f;
}

uint64_t Graphic::VisualStamp() const {
    return MixStamp(MixStamp(1, color.Packed()), _tint.Packed());
}

void Graphic::AdvanceTint(float unscaledDelta) {
    if (_tintDuration <= 0.0f) return;
    _tintElapsed += unscaledDelta;
    const float t = std::min(1.0f, _tintElapsed / _tintDuration);
    _tint = Color::Lerp(_tintFrom, _tintTo, t);
    // Zero duration marks the fade as finished.
    if (t >= 1.0f) _tintDuration = 0.0f;
}

}  // namespace engine
