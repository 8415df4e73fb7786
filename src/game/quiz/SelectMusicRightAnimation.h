#pragma once
// Brings the right-answer panel in on "SelectRightMusic": gold drops in with a bounce, the light
// grows behind it, the ribbon slides down, the buttons pop up and the gold line fades in; then the
// plain "next" button's two-second lock starts. The button is locked, with an empty label, from
// the first moment.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine
class SetNextMusicButton;

class SelectMusicRightAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> goldCanvasGroup;
    engine::Ref<engine::CanvasGroup> lightCanvasGroup;
    engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;
    engine::Ref<engine::CanvasGroup> buttonCanvasGroup;
    engine::Ref<engine::CanvasGroup> goldTextCanvasgroup;
    engine::Sequence sequence;
    engine::Ref<SetNextMusicButton> setNext;
    engine::Ref<engine::Button> button;  // the panel's "next" button
    engine::Ref<engine::Text> text;      // and its label

    void Play();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};
