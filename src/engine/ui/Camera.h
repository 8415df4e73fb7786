#pragma once
// A camera draws the canvases that name it (ScreenSpaceCamera), skipping canvases whose object
// layer is not in its culling mask. The UI camera carries the tag "uiCamera" and leaves "OutUI"
// out, so views moved to that layer stop drawing.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

enum class CameraClearFlags {
    Skybox = 1,  // drawn here as the background colour
    SolidColor = 2,
    Depth = 3,  // keep what earlier cameras drew
    Nothing = 4,
};

inline constexpr const char* UI_CAMERA_TAG = "uiCamera";

class SceneManager;

class Camera : public Behaviour {
public:
    // The camera on the object tagged "uiCamera" in the loaded scenes (null when none).
    static Camera* FindUiCamera(const SceneManager& scenes);

    uint32_t cullingMask = 0xFFFFFFFFu;  // bit per object layer (Layer::Bit)
    float depth = 0.0f;                  // lower draws first
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::FromBytes(49, 77, 121);

    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0; }
};

}  // namespace engine
