#pragma once
// The settings pop-up: avatar choice (girl or boy), sound and music sliders (0 = muted, 1 = on)
// and a close button that plays "Close"; the view hides when that animation ends, while its
// context stays on the stack until it is popped.
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/AnimateView.h"

namespace UI {

class SettingView : public AnimateView {
public:
    static constexpr const char* KEY_AVATAR = "avatar_selected";  // stored int: 0 girl, 1 boy

    engine::Ref<engine::ToggleGroup> avatarToggleGroup;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Button> closeBtn;
    int currentAvatar = 0;
    int currentSound = 1;
    int currentMusic = 1;
    int currentNotifications = 1;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    void OnSoundSliderChanged(float value);
    void OnMusicSliderChanged(float value);
    void OnGirlToggle(bool isOn);
    void OnBoyToggle(bool isOn);
    void OnCloseClick();

private:
    engine::Toggle* AvatarToggle(int index) const;
};

}  // namespace UI
