#include "game/config/My.h"

#include "engine/core/Log.h"
#include "game/config/GameData.h"
#include "game/launch/EventManger.h"

void My::AddMoneyOnClick() {
    GameData& data = GameData::Instance();
    const std::int32_t gold = data.GoldNumber();
    data.SetMoney(static_cast<float>(data.Money() + (gold / 1000) / 100.0));
    data.SetGoldNumber(gold % 1000);
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->InvokeEvent("GoldChange");
        hub->InvokeEvent("MoneyChange");
    } else {
        engine::LogWarning("My: no string-event hub to announce the exchange");
    }
    if (CloseTopPanel) CloseTopPanel();
}
