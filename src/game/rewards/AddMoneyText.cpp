#include "game/rewards/AddMoneyText.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/config/My.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"
#include "game/rewards/MoneySet.h"
#include "game/ui/LangProxy.h"

namespace {

std::string Shown(const char* text) {
    LangProxy* lang = LangProxy::Instance();
    return lang ? lang->getText(text) : std::string(text);
}

}  // namespace

void AddMoneyText::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void AddMoneyText::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_GOLD_CHANGE, {this, &AddMoneyText::Refresh});
        _listening = true;
    }
    Refresh();
}

void AddMoneyText::OnDestroy() {
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_GOLD_CHANGE, {this, &AddMoneyText::Refresh});
    _listening = false;
}

void AddMoneyText::Refresh() {
    engine::Text* label = text.Get();
    if (!label) return;
    std::string line = Shown("可兑换现金");
    line += "<color=red><size=50>";
    MoneySet::AppendYuan(line, My::ExchangeableFen(GameData::Instance().GoldNumber()));
    line += "</size></color>";
    line += Shown("元");
    label->SetText(std::move(line));
}
