/*
 * Equips view buttons with click sounds and passes the music switch of BaseView on to the audio
 * manager.
 */
#include "game/ui/ViewAudio.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/quiz/AudioManager.h"
#include "game/quiz/ButtonAudio.h"
#include "game/ui/BaseView.h"

namespace UI {

void ViewAudio::GiveButtonsClickSound(engine::GameObject& view) {
    std::vector<engine::Button*> buttons;
    view.GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* button : buttons) {
        engine::GameObject& object = button->GetGameObject();
        // Skipping buttons that already have the sound lets this run repeatedly on a reused view.
        if (object.GetComponent<ButtonAudioIgnore>() || object.GetComponent<ButtonAudio>()) continue;
        object.AddComponent<ButtonAudio>();
    }
}

void BaseView::SetMusic(bool on) {
    // Without an audio manager the request is dropped.
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolume(on);
}

}  // namespace UI
