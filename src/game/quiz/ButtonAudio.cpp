/*
 * Attaches a click listener while the component is enabled and plays the chosen sound through
 * AudioManager.
 */
#include "game/quiz/ButtonAudio.h"

#include "engine/ui/Button.h"
#include "game/quiz/AudioManager.h"

void ButtonAudio::OnEnable() {
    if (!button) button = GetComponent<engine::Button>();
    engine::Button* target = button.Get();
    // A listener already attached is kept, so a click never sounds twice.
    if (!target || _listened) return;
    engine::Ref<ButtonAudio> self(this);
    _listenerId = target->onClick.AddListener([self] {
        if (ButtonAudio* live = self.Get()) live->OnClick();
    });
    _listened = target;
}

void ButtonAudio::OnDisable() {
    // The listener is removed from the button it was added to, even if `button` has been changed
    // since.
    if (engine::Button* target = _listened.Get()) target->onClick.RemoveListener(_listenerId);
    _listened.Reset();
    _listenerId = 0;
}

void ButtonAudio::OnClick() {
    if (!IsActiveAndEnabled() || GetComponent<ButtonAudioIgnore>()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audioId, false, true);
}
