#include "game/rewards/AddMoneyGoldText.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/config/My.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"
#include "game/ui/LangProxy.h"

namespace {

std::string Shown(const char* text) {
    LangProxy* lang = LangProxy::Instance();
    return lang ? lang->getText(text) : std::string(text);
}

}  // namespace

void AddMoneyGoldText::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void AddMoneyGoldText::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_GOLD_CHANGE, {this, &AddMoneyGoldText::Refresh});
        _listening = true;
    }
    Refresh();
}

void AddMoneyGoldText::OnDestroy() {
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_GOLD_CHANGE, {this, &AddMoneyGoldText::Refresh});
    _listening = false;
}

void AddMoneyGoldText::Refresh() {
    engine::Text* label = text.Get();
    if (!label) return;
    const std::int64_t spent =
        static_cast<std::int64_t>(My::ExchangeableFen(GameData::Instance().GoldNumber())) * My::GOLD_PER_FEN;
    label->SetText(Shown("消耗") + std::to_string(spent) + Shown("金币"));
}
