#pragma once
// The quiz scene's gold-to-money button: every whole 1000 gold becomes 0.01 yuan of the local
// money amount; the remainder stays as gold. Then "GoldChange" and "MoneyChange" go out, a tip
// says "兑换成功", and the panel closes once its money label has counted up to the new amount.
// With less than 1000 gold a tip says so and the panel stays.
//
// The local money amount is a float of yuan that only ever moves in whole fen (1/100 yuan), so
// additions go through AddToMoney, which keeps the stored value on the nearest float of a whole
// fen: adding 0.01 to 0.29f in floats lands just under 0.30 and would show as 0.29.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {
class CanvasGroup;
}

class My : public engine::Behaviour {
public:
    static constexpr std::int32_t GOLD_PER_FEN = 1000;
    // The money label counts for 0.4 s; the panel stays a little longer so the player sees it.
    static constexpr float CLOSE_AFTER_SECONDS = 1.0f;
    // The tips (through the text table; "金币不足" is the table's LB_COIN_NOT_ENOUGH).
    static constexpr const char* TEXT_EXCHANGED = "兑换成功";
    static constexpr const char* TEXT_TOO_LITTLE_GOLD = "LB_COIN_NOT_ENOUGH";

    engine::Ref<engine::CanvasGroup> panel;  // the exchange panel; the one on this object when not set

    void AddMoneyOnClick();

    // Whole fen that `gold` exchanges for (the thousands of gold); 0 below 1000 gold, and for a
    // negative count, which must never lower the money.
    static std::int32_t ExchangeableFen(std::int32_t gold);
    // Adds whole fen (negative: takes them) to the stored local money amount.
    static void AddToMoney(std::int64_t fen);

    // The game's hooks set both: a tip toast, and closing the panel when it is still the top one
    // of the quiz panel stack (the player may have closed it already).
    static inline std::function<void(const std::string&)> ShowTip;
    static inline std::function<void(engine::CanvasGroup*)> ClosePanel;

protected:
    void Awake() override;

private:
    engine::TimerHandle _closing;
};
