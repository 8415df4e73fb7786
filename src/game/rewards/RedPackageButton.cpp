/*
 * Links a layout button with the SpriteManager singleton: presses go out to it, and the state and
 * text to show come in through SetAnim and SetText. isCanOpen keeps the last state set, to be
 * applied again on enable and sent along with a press.
 */
#include "game/rewards/RedPackageButton.h"

void RedPackageButton::Awake() {
    if (engine::Button* button = btn.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void RedPackageButton::Start() {
    if (!attachOnStart) return;
    if (SpriteManager* sprites = SpriteManager::GetSingleton()) sprites->AttachRedPacketButton(this);
}

void RedPackageButton::OnEnable() {
    // Before the first SetAnim the stored state is false, so the label and img2 show and the
    // animation is off.
    SetAnim(isCanOpen);
}

void RedPackageButton::OnDestroy() {
    SpriteManager* sprites = SpriteManager::GetSingleton();
    // Another screen's button may be attached by now; only this one is forgotten.
    if (sprites && sprites->RedPacketButtonObject() == &GetGameObject()) sprites->OnRedPacketDestroyUi();
}

void RedPackageButton::SetAnim(bool value) {
    isCanOpen = value;
    if (engine::Text* label = txt.Get()) label->GetGameObject().SetActive(!value);
    if (engine::GameObject* get = getObj.Get()) get->SetActive(value);
    if (engine::Image* image = img1.Get()) image->GetGameObject().SetActive(value);
    if (engine::Image* image = img2.Get()) image->GetGameObject().SetActive(!value);
    if (engine::Animator* animator = anim.Get()) animator->SetBool("isPlay", value);
}

void RedPackageButton::SetText(const std::string& text) {
    if (engine::Text* label = txt.Get()) label->text = text;
}

void RedPackageButton::OnClick() {
    if (SpriteManager* sprites = SpriteManager::GetSingleton()) sprites->OnRedPacketClick(isCanOpen);
}
