#pragma once
// A button's click sound: while enabled, each click of the button on its object plays `audioId`
// once through the AudioManager (silent while sounds are muted), unless the object also carries
// ButtonAudioIgnore.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/quiz/eAudioId.h"

namespace engine {
class Button;
}

enum class EventTriggerType : int { PointerClick = 4 };

class ButtonAudio : public engine::Behaviour {
public:
    EventTriggerType eventTriggerType = EventTriggerType::PointerClick;  // not read
    eAudioId audioId = eAudioId::button;
    engine::Ref<engine::Button> button;  // found on the object when not set

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _listened;  // the button our listener is on
    engine::ListenerId _listenerId = 0;
};

// Marks a button that stays silent.
class ButtonAudioIgnore : public engine::Behaviour {};
