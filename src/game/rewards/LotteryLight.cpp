/*
 * Shows one of a lamp's two objects according to isOn and swaps them on each switch.
 */
#include "game/rewards/LotteryLight.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

void LotteryLight::Awake() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) {
        // The listener tests this reference first, so an event arriving after the lamp is gone
        // does nothing.
        engine::Ref<LotteryLight> self(this);
        animator->AddEventListener([self](const engine::AnimationEvent& event) {
            if (self && event.function == EVENT_SWITCH) self->Switch();
        });
    }
}

void LotteryLight::Refresh() {
    if (engine::GameObject* on = objOn.Get()) on->SetActive(isOn);
    if (engine::GameObject* off = objOff.Get()) off->SetActive(!isOn);
}

void LotteryLight::Switch() {
    isOn = !isOn;
    Refresh();
}
