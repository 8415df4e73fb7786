#include "game/rewards/SetRedPackageButtonAndText.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"

void SetRedPackageButtonAndText::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void SetRedPackageButtonAndText::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_MUSIC_RIGHT, {this, &SetRedPackageButtonAndText::Refresh});
        _listening = true;
    }
}

void SetRedPackageButtonAndText::OnDestroy() {
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_MUSIC_RIGHT, {this, &SetRedPackageButtonAndText::Refresh});
    _listening = false;
}

void SetRedPackageButtonAndText::Refresh() {
    engine::Text* label = text.Get();
    if (!label) return;
    const GameData& data = GameData::Instance();
    const auto& milestones = data.moneyMusicNumber;
    const auto count = static_cast<std::int32_t>(milestones.size());
    const std::int32_t index = data.MoneyMusicNumberIndex();
    // Index 0, and a negative one from damaged data, read as the first milestone.
    std::int32_t done = data.RightMusicNumber();
    std::int32_t goal = milestones[0];
    if (index >= count) {
        done = goal = milestones.back();
    } else if (index > 0) {
        done -= milestones[static_cast<size_t>(index - 1)];
        goal = milestones[static_cast<size_t>(index)];
    }
    label->SetText(std::to_string(done) + "/" + std::to_string(goal));
}
