#pragma once
// The quiz scene's gold-to-money button: every whole 1000 gold becomes 0.01 yuan of the local
// money amount; the remainder stays as gold. Then "GoldChange" and "MoneyChange" go out and the
// top panel of the quiz panel stack closes.
//
// The local money amount is a float of yuan that only ever moves in whole fen (1/100 yuan), so
// additions go through AddToMoney, which keeps the stored value on the nearest float of a whole
// fen: adding 0.01 to 0.29f in floats lands just under 0.30 and would show as 0.29.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

class My : public engine::Behaviour {
public:
    static constexpr std::int32_t GOLD_PER_FEN = 1000;

    void AddMoneyOnClick();

    // Whole fen that `gold` exchanges for (the thousands of gold); 0 below 1000 gold, and for a
    // negative count, which must never lower the money.
    static std::int32_t ExchangeableFen(std::int32_t gold);
    // Adds whole fen (negative: takes them) to the stored local money amount.
    static void AddToMoney(std::int64_t fen);

    // Closes the top panel of the quiz panel stack after an exchange; the game's hooks set it.
    static inline std::function<void()> CloseTopPanel;
};
