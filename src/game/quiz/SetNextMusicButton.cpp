/*
 * Runs the lock as a coroutine that rewrites the label each second and enables the button at zero.
 * TimeStart cancels any earlier countdown first, so two never compete for the label.
 */
#include "game/quiz/SetNextMusicButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"

void SetNextMusicButton::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void SetNextMusicButton::TimeStart() {
    StopTimer();
    _countdown = StartCoroutine(Countdown());
}

void SetNextMusicButton::StopTimer() {
    if (_countdown) StopCoroutine(_countdown);
    _countdown = {};
}

void SetNextMusicButton::ShowTime() {
    if (text) text->SetText(std::to_string(time) + "s");
}

engine::Task SetNextMusicButton::Countdown() {
    // Leaves without touching the button, so a lock set by the caller stays on.
    if (GameData::Instance().twoWrongMusic) {
        if (text) text->SetText("");
        co_return;
    }
    time = LOCK_SECONDS;
    ShowTime();
    if (button) button->SetInteractable(false);
    // Shows "2s" at once and "1s" a second later; the "0s" written after two seconds is replaced
    // by str in the same step.
    for (int i = 0; i < LOCK_SECONDS; ++i) {
        co_await engine::Seconds(1.0f);
        --time;
        ShowTime();
        if (time == 0) {
            if (button) button->SetInteractable(true);
            if (text) text->SetText(str);
        }
    }
    _countdown = {};
}
