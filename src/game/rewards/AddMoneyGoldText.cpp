/*
 * Builds the spent-gold line by converting gold to whole fen and back, which drops the remainder.
 */
#include "game/rewards/AddMoneyGoldText.h"

#include <cstdint>

#include "game/config/GameData.h"
#include "game/config/My.h"
#include "game/ui/LangProxy.h"

std::string AddMoneyGoldText::Line() const {
    // Widened to 64 bits before multiplying, so a large amount cannot overflow 32 bits.
    const std::int64_t spent =
        static_cast<std::int64_t>(My::ExchangeableFen(GameData::Instance().GoldNumber())) * My::GOLD_PER_FEN;
    return LangProxy::Shown("消耗") + std::to_string(spent) + LangProxy::Shown("金币");
}
