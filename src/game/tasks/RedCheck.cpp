/*
 * Checks both conditions every frame and changes only the scale, leaving the object's active flag
 * alone.
 */
#include "game/tasks/RedCheck.h"

#include "engine/core/GameObject.h"
#include "game/config/TGameData.h"
#include "game/rewards/SpriteManager.h"

void RedCheck::Update() {
    const float scale = SpriteManager::IsRedPacketWorking() && TGameData::HasFinishTutorial() ? 1.0f : 0.0f;
    GetGameObject().rectTransform.localScale = {scale, scale};
}
