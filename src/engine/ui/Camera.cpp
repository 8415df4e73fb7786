/*
 * Finds the UI camera by searching for its tag again on each call.
 */
#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

Camera* Camera::FindUiCamera(const SceneManager& scenes) {
    GameObject* tagged = scenes.FindWithTag(UI_CAMERA_TAG);
    return tagged ? tagged->GetComponent<Camera>() : nullptr;
}

}  // namespace engine
