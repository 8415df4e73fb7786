#pragma once
// A switch button of the settings screen: shows openGo while its setting is on and closeGo while
// it is off; a click flips the setting. Sound and music go through the audio manager's mute
// switches; vibration through the stored int "KEY_SHAKE_SWITCH" (1 = on, default 1; turning it on
// vibrates once); push notifications through the boolean "enable_push" of the save file (true = off).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace UI {

class AutoToggle : public engine::Behaviour {
public:
    static constexpr const char* KEY_SHAKE_SWITCH = "KEY_SHAKE_SWITCH";
    static constexpr const char* KEY_ENABLE_PUSH = "enable_push";

    enum class Kind : int { Sound = 0, Music = 1, Vibration = 2, Push = 3 };

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> openGo;
    engine::Ref<engine::GameObject> closeGo;
    Kind type = Kind::Sound;

    // Whether this switch's setting is on now.
    bool IsOn() const;
    void OnClick();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Show();
    bool _listening = false;
};

}  // namespace UI
