/*
 * Keeps no copy of the setting: IsOn reads it from its store, OnClick writes the opposite there,
 * and Show reads it again to choose the visible object. A write that did not happen, such as music
 * without an audio manager, therefore leaves the old state showing.
 */
#include "game/ui/AutoToggle.h"

#include "game/config/FilePrefs.h"
#include "game/config/HPrefs.h"
#include "game/quiz/AudioManager.h"
#include "platform/Services.h"
#include "platform/device/Vibration.h"

namespace UI {

bool AutoToggle::IsOn() const {
    switch (type) {
        case Kind::Sound:
            return !AudioManager::IsSoundMuted();
        case Kind::Music:
            return !AudioManager::IsMusicMuted();
        case Kind::Vibration:
            return HPrefs::GetValue<int>(KEY_SHAKE_SWITCH, 1) == 1;
        case Kind::Push:
            // Older installs kept it in the preference store as 0/1: that value until a click.
            return !FilePrefs::GetBool(KEY_ENABLE_PUSH, HPrefs::GetValue<bool>(KEY_ENABLE_PUSH, false));
    }
    // Reached only when type holds a number outside the four kinds.
    return false;
}

void AutoToggle::Start() {
    // A second listener on the same button would flip the setting straight back within one click.
    if (!_listening) {
        if (!btn) btn = GetComponent<engine::Button>();
        if (engine::Button* button = btn.Get()) button->onClick.AddListener([this] { OnClick(); });
        _listening = true;
    }
    Show();
}

void AutoToggle::OnEnable() {
    // Reads again, since the setting may have changed while this object was disabled.
    Show();
}

void AutoToggle::OnClick() {
    const bool on = IsOn();
    switch (type) {
        case Kind::Sound:
            // The state before the click is already the new mute value: sound on passes true,
            // which mutes it. Push below works the same way, as its stored true means off.
            AudioManager::SetIsSoundMuted(on);
            break;
        case Kind::Music:
            if (AudioManager* audio = AudioManager::Instance()) audio->SetIsMusicMuted(on);
            break;
        case Kind::Vibration:
            HPrefs::SetValue<int>(KEY_SHAKE_SWITCH, on ? 0 : 1);
            if (!on) {
                if (platform::IVibration* vibration = platform::Services::Current().vibration)
                    vibration->Vibrate();
            }
            break;
        case Kind::Push:
            FilePrefs::SetBool(KEY_ENABLE_PUSH, on);
            break;
    }
    Show();
}

void AutoToggle::Show() {
    const bool on = IsOn();
    if (engine::GameObject* open = openGo.Get()) open->SetActive(on);
    if (engine::GameObject* close = closeGo.Get()) close->SetActive(!on);
}

}  // namespace UI
