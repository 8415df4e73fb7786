/*
 * Plays the wrong-answer panel's entrance each time the hub sends the wrong-pick event. Start
 * subscribes Play and OnDestroy unsubscribes it, with _listening recording whether there is
 * anything to remove. Play hides and shrinks three canvas groups, queues their fades and bounces
 * on one sequence, and hands over to SetNextMusicButton when that sequence completes.
 */
#include "game/quiz/SelectMusicWrongAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/TweenHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/SetNextMusicButton.h"

namespace {

constexpr float PRESET_SCALE = 0.6f;

// The tweens name only their end values, so every replay needs this starting state set first.
void Preset(engine::CanvasGroup* group) {
    if (!group) return;
    group->alpha = 0.0f;
    group->GetGameObject().rectTransform.localScale = {PRESET_SCALE, PRESET_SCALE};
}

void PopIn(engine::Sequence& sequence, engine::CanvasGroup* group, float fadeAt, float scaleAt,
           float duration) {
    if (!group) return;
    sequence.Insert(fadeAt, engine::DOFade(*group, 1.0f, duration));
    sequence.Insert(
        scaleAt,
        engine::TweenScale(group->GetGameObject(), {1.0f, 1.0f}, duration).SetEase(engine::Ease::OutBounce));
}

}  // namespace

void SelectMusicWrongAnimation::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_SELECT_WRONG, {this, &SelectMusicWrongAnimation::Play});
        _listening = true;
    }
}

void SelectMusicWrongAnimation::OnDestroy() {
    sequence.Kill();
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_SELECT_WRONG, {this, &SelectMusicWrongAnimation::Play});
    _listening = false;
}

void SelectMusicWrongAnimation::Play() {
    // Stops a run still in progress, so two sequences never drive the same groups.
    sequence.Kill();
    Preset(goldCanvasGroup.Get());
    Preset(backgroundCanvasGroup.Get());
    Preset(buttonCanvasGroup.Get());

    sequence = GetEngine().Tweens().NewSequence();
    // Gold runs from 0.0 to 0.3 s, the background from 0.3 to 0.7 s and the buttons from 0.6 to
    // 1.1 s, so the countdown starts about 1.1 s in.
    PopIn(sequence, goldCanvasGroup.Get(), 0.0f, 0.0f, 0.3f);
    PopIn(sequence, backgroundCanvasGroup.Get(), 0.3f, 0.3f, 0.4f);
    // The buttons start growing a little before they start to show.
    PopIn(sequence, buttonCanvasGroup.Get(), 0.7f, 0.6f, 0.4f);
    engine::Ref<SetNextMusicButton> next = setNext;
    sequence.SetTarget(this);
    sequence.OnComplete([next] {
        if (next) next->TimeStart();
    });

    // Locked here because TimeStart comes only after the animation; until then the button could be
    // pressed.
    if (button) button->SetInteractable(false);
    if (text) text->SetText("");
}
