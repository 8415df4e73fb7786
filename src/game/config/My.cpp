/*
 * Exchanges gold for money when the button is pressed. AddMoneyOnClick reads both balances from
 * GameData, credits the fen, takes the gold, then announces, shows a tip and schedules the panel's
 * closing. ShowTip and ClosePanel are optional hooks, tested before use.
 */
#include "game/config/My.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/config/GameData.h"
#include "game/launch/EventManger.h"
#include "game/ui/LangProxy.h"

void My::Awake() {
    if (!panel) panel = GetComponent<engine::CanvasGroup>();
}

std::int32_t My::ExchangeableFen(std::int32_t gold) {
    return gold >= GOLD_PER_FEN ? gold / GOLD_PER_FEN : 0;
}

void My::AddToMoney(std::int64_t fen) {
    GameData& data = GameData::Instance();
    // Rounding recovers the exact fen: 0.29f * 100 is about 28.9999992 and becomes 29, so adding 1
    // stores 0.30.
    const std::int64_t before = std::llround(static_cast<double>(data.Money()) * 100.0);
    data.SetMoney(static_cast<float>(static_cast<double>(before + fen) / 100.0));
}

void My::AddMoneyOnClick() {
    GameData& data = GameData::Instance();
    const std::int32_t gold = data.GoldNumber();
    const std::int32_t fen = ExchangeableFen(gold);
    if (fen > 0) {
        AddToMoney(fen);
        // Only the exchanged gold goes: 2500 gold gives 2 fen and leaves 500.
        data.SetGoldNumber(gold - fen * GOLD_PER_FEN);
    }
    // Announced even when nothing was exchanged, so the labels show the state as it is.
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->InvokeEvent("GoldChange");
        hub->InvokeEvent("MoneyChange");
    } else {
        engine::LogWarning("My: no string-event hub to announce the exchange");
    }
    if (ShowTip) ShowTip(LangProxy::Instance()->getText(fen > 0 ? TEXT_EXCHANGED : TEXT_TOO_LITTLE_GOLD));
    // Too little gold: the panel stays, so the player can read why nothing happened.
    if (fen == 0 || _closing) return;
    // The timer holds its own reference, tested again when it fires, since the panel may be gone
    // by then.
    engine::Ref<engine::CanvasGroup> exchanged = panel;
    _closing = GetEngine().GetScheduler().After(
        CLOSE_AFTER_SECONDS,
        [exchanged] {
            if (ClosePanel && exchanged) ClosePanel(exchanged.Get());
        },
        this);
}
