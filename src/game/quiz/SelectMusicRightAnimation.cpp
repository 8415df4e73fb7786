/*
 * Plays the staged reveal that follows a right answer. Start subscribes Play to the hub; Play puts
 * the groups into their hidden starting poses, then builds one sequence that brings them in one
 * after another. When that sequence ends or is killed, it starts the timer of the next-question
 * button. Each group is optional, and a missing one leaves its time slot empty without moving the
 * others.
 */
#include "game/quiz/SelectMusicRightAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/TweenHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/config/GameData.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/SetNextMusicButton.h"

namespace {

// The three preset helpers accept null, so Play can call them before it checks which groups are
// set.
void Preset(engine::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}
void PresetY(engine::CanvasGroup* group, float y) {
    if (group) group->GetGameObject().rectTransform.anchoredPosition.y = y;
}
void PresetScale(engine::CanvasGroup* group, float scale) {
    if (group) group->GetGameObject().rectTransform.localScale = {scale, scale};
}

}  // namespace

void SelectMusicRightAnimation::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_SELECT_RIGHT, {this, &SelectMusicRightAnimation::Play});
        _listening = true;
    }
}

// Killing the sequence comes first and does not depend on the subscription, so no tween goes on
// driving the groups after this component is gone.
void SelectMusicRightAnimation::OnDestroy() {
    sequence.Kill();
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_SELECT_RIGHT, {this, &SelectMusicRightAnimation::Play});
    _listening = false;
}

void SelectMusicRightAnimation::Play() {
    GameData::Instance().twoWrongMusic = false;
    // Ends a reveal still running from an earlier answer before the poses are reset; otherwise its
    // tweens would overwrite them.
    sequence.Kill();

    engine::CanvasGroup* gold = goldCanvasGroup.Get();
    engine::CanvasGroup* light = lightCanvasGroup.Get();
    engine::CanvasGroup* background = backgroundCanvasGroup.Get();
    engine::CanvasGroup* buttons = buttonCanvasGroup.Get();
    engine::CanvasGroup* goldText = goldTextCanvasgroup.Get();
    // The poses must be set before the tweens run, because the tweens name only their targets.
    // Gold, for example, starts at y −11 and drops to −111.
    Preset(gold, 0.0f);
    PresetY(gold, -11.0f);
    Preset(light, 0.0f);
    PresetScale(light, 0.3f);
    Preset(background, 0.0f);
    PresetY(background, 423.0f);
    Preset(buttons, 0.0f);
    PresetScale(buttons, 0.6f);
    Preset(goldText, 0.0f);

    // Stages start at 0, 0.4, 0.8, 1.2 and 1.6 s. The first four last 0.4 s, so each begins as the
    // one before ends; the last takes 0.3 s and the whole reveal 1.9 s.
    sequence = GetEngine().Tweens().NewSequence();
    if (gold) {
        engine::GameObject& o = gold->GetGameObject();
        sequence.Insert(0.0f, engine::DOFade(*gold, 1.0f, 0.4f));
        sequence.Insert(0.0f,
                        engine::TweenAnchoredPosition(o, {o.rectTransform.anchoredPosition.x, -111.0f}, 0.4f)
                            .SetEase(engine::Ease::OutBounce));
    }
    if (light) {
        sequence.Insert(0.4f, engine::DOFade(*light, 1.0f, 0.4f));
        sequence.Insert(0.4f, engine::TweenScale(light->GetGameObject(), {1.0f, 1.0f}, 0.4f));
    }
    if (background) {
        engine::GameObject& o = background->GetGameObject();
        sequence.Insert(0.8f, engine::DOFade(*background, 1.0f, 0.4f));
        sequence.Insert(0.8f,
                        engine::TweenAnchoredPosition(o, {o.rectTransform.anchoredPosition.x, 323.0f}, 0.4f));
    }
    if (buttons) {
        sequence.Insert(1.2f, engine::DOFade(*buttons, 1.0f, 0.4f));
        sequence.Insert(1.2f, engine::TweenScale(buttons->GetGameObject(), {1.0f, 1.0f}, 0.4f)
                                  .SetEase(engine::Ease::OutBounce));
    }
    if (goldText) sequence.Insert(1.6f, engine::DOFade(*goldText, 1.0f, 0.3f));
    // Ended or cut short by the next answer: the lock starts either way.
    engine::Ref<SetNextMusicButton> next = setNext;
    sequence.SetTarget(this);
    // Captures its own reference instead of `this`, and tests it, so the callback does not rely on
    // this component or on the button still existing.
    sequence.OnKill([next] {
        if (next) next->TimeStart();
    });

    // Done at once, not in the sequence: the button stays disabled with an empty caption while the
    // reveal plays, and TimeStart is called only afterwards.
    if (button) button->SetInteractable(false);
    if (text) text->SetText("");
}
