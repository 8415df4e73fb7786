/*
 * Feeds GameData's finished-question count to the shared counter label, with a first refresh on
 * waking.
 */
#include "game/quiz/SetMusicNumberText.h"

#include "game/config/GameData.h"

std::int32_t SetMusicNumberText::Number() const {
    return GameData::Instance().MusicNumber();
}

void SetMusicNumberText::Awake() {
    QuizCounterLabel::Awake();
    Refresh();
}
