#include "game/quiz/QuizCounterLabel.h"

#include "engine/ui/Text.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"

void QuizCounterLabel::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void QuizCounterLabel::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_MUSIC_RIGHT, {this, &QuizCounterLabel::Refresh});
        _listening = true;
    }
    Refresh();
}

void QuizCounterLabel::OnDestroy() {
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_MUSIC_RIGHT, {this, &QuizCounterLabel::Refresh});
    _listening = false;
}

void QuizCounterLabel::Refresh() {
    if (text) text->SetText(startString + std::to_string(Number()) + endString);
}
