/*
 * Works out display pixels per canvas unit, from the fixed factor or by fitting the reference
 * resolution to the screen.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f) {
        // Sizes of zero or less end here too, so the ratios below are positive and log2 stays
        // finite.
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    const float wRatio = screenWidth / referenceResolution.x;
    const float hRatio = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wRatio, hRatio);
        case ScreenMatchMode::Shrink:
            return std::max(wRatio, hRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending in log space keeps a 2× wider and a 2× taller screen symmetrical.
            const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // With a 1080 × 1920 reference, a 2160 × 1920 screen and match 0.5, the logs are 1 and
            // 0, giving 2^0.5, about 1.41.
            const float logWeighted = std::log2(wRatio) * (1.0f - match) + std::log2(hRatio) * match;
            return std::exp2(logWeighted);
        }
    }
}

}  // namespace engine
