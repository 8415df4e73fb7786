/*
 * Asks SpriteManager every frame whether red packets work and shows the answer through the
 * button's scale, while the click checks the login for itself.
 */
#include "game/battle/RedBattleButton.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleContexts.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BlockManager.h"

void RedBattleButton::Awake() {
    if (engine::Button* button = btn.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void RedBattleButton::Update() {
    const float scale = SpriteManager::IsRedPacketWorking() ? 1.0f : 0.0f;
    // Only the scale changes; the object is not deactivated here.
    GetGameObject().rectTransform.localScale = {scale, scale};
}

void RedBattleButton::OnClick() {
    if (BlockManager::inst().isLogin) BattleMainContext::Push(BattleMainContext::PAGE_BATTLE);
}
