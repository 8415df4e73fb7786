#pragma once
// Scales a root canvas to the screen: a fixed factor, or fitted against a reference resolution
// (1080 × 1920 for this game's layouts) by one of the match modes.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// Numbered as layout files store them.
enum class ScreenMatchMode {
    MatchWidthOrHeight = 0,  // blend of width and height fit by matchWidthOrHeight (0 width … 1 height)
    Expand = 1,              // the whole reference area stays visible
    Shrink = 2,              // the reference area covers the screen
};

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    // Display pixels per canvas unit for a screen of this size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
