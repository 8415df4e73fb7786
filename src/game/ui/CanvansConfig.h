#pragma once
// How a view's canvas is drawn and scaled against the 1080 × 1920 reference layout.
#include "engine/ui/CanvasScaler.h"
#include "game/ui/CameraType.h"

namespace UI {

class CanvansConfig {
public:
    constexpr CanvansConfig() = default;
    constexpr CanvansConfig(CameraType type, engine::ScreenMatchMode matchMode, float match)
        : cameraType(type), screenMatchMode(matchMode), matchWidthOrHeight(match) {}

    CameraType cameraType = CameraType::Normal;
    engine::ScreenMatchMode screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 width … 1 height (match mode 0 only)

    // The three shared configurations every catalogue entry uses.
    static const CanvansConfig DIALOG_CANVANS_CONFIG;
    static const CanvansConfig NORMAL_CANVANS_CONFIG;
    static const CanvansConfig OVERLAY_CANVANS_CONFIG;
};

inline constexpr CanvansConfig CanvansConfig::DIALOG_CANVANS_CONFIG{CameraType::Dialog,
                                                                    engine::ScreenMatchMode::Expand, 1.0f};
inline constexpr CanvansConfig CanvansConfig::NORMAL_CANVANS_CONFIG{CameraType::Normal,
                                                                    engine::ScreenMatchMode::Expand, 1.0f};
inline constexpr CanvansConfig CanvansConfig::OVERLAY_CANVANS_CONFIG{CameraType::Overlay,
                                                                     engine::ScreenMatchMode::Expand, 1.0f};

}  // namespace UI
