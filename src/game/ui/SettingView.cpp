#include "game/ui/SettingView.h"

#include <any>

#include "game/config/HPrefs.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/quiz/AudioManager.h"

namespace UI {

void SettingView::OnInit() {
    AnimateView::OnInit();
    if (engine::Slider* slider = soundSlider.Get())
        slider->onValueChanged.AddListener([this](float v) { OnSoundSliderChanged(v); });
    if (engine::Slider* slider = musicSlider.Get())
        slider->onValueChanged.AddListener([this](float v) { OnMusicSliderChanged(v); });
    if (engine::Toggle* girl = AvatarToggle(0))
        girl->onValueChanged.AddListener([this](bool on) { OnGirlToggle(on); });
    if (engine::Toggle* boy = AvatarToggle(1))
        boy->onValueChanged.AddListener([this](bool on) { OnBoyToggle(on); });
    if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener([this] { OnCloseClick(); });
}

engine::Toggle* SettingView::AvatarToggle(int index) const {
    // The avatar toggles are the group object's children, in sibling order (girl, boy).
    engine::ToggleGroup* group = avatarToggleGroup.Get();
    if (!group) return nullptr;
    int found = 0;
    for (const auto& child : group->GetGameObject().Children()) {
        auto* toggle = child->GetComponent<engine::Toggle>();
        if (!toggle) continue;
        if (found++ == index) return toggle;
    }
    return nullptr;
}

void SettingView::OnEnter(const ContextPtr& context) {
    AnimateView::OnEnter(context);
    SetActive(true);
    SetAnimatorState(context, "Open");

    currentAvatar = HPrefs::GetValue<int>(KEY_AVATAR, 0);
    for (int i = 0; i < 2; ++i) {
        if (engine::Toggle* toggle = AvatarToggle(i)) toggle->SetIsOnWithoutNotify(i == currentAvatar);
    }
    currentSound = AudioManager::IsSoundMuted() ? 0 : 1;
    currentMusic = AudioManager::IsMusicMuted() ? 0 : 1;
    if (engine::Slider* slider = soundSlider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(currentSound));
    if (engine::Slider* slider = musicSlider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(currentMusic));
}

void SettingView::OnSoundSliderChanged(float value) {
    currentSound = static_cast<int>(value);
    AudioManager::SetIsSoundMuted(currentSound == 0);
}

void SettingView::OnMusicSliderChanged(float value) {
    currentMusic = static_cast<int>(value);
    if (AudioManager* audio = AudioManager::Instance()) audio->SetIsMusicMuted(currentMusic == 0);
}

void SettingView::OnGirlToggle(bool isOn) {
    if (!isOn) return;
    currentAvatar = 0;
    HPrefs::SetValue<int>(KEY_AVATAR, 0);
    Message::Send(MsgType::CHANGE_AVATAR, std::any(MsgSubType::AvatarGirl));
}

void SettingView::OnBoyToggle(bool isOn) {
    if (!isOn) return;
    currentAvatar = 1;
    HPrefs::SetValue<int>(KEY_AVATAR, 1);
    Message::Send(MsgType::CHANGE_AVATAR, std::any(MsgSubType::AvatarBoy));
}

void SettingView::OnCloseClick() {
    SetAnimatorState(mContext, "Close");
}

void SettingView::OnExitAnimateEnd(const ContextPtr&) {
    SetActive(false);
}

}  // namespace UI
