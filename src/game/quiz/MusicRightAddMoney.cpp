/*
 * Subtracts the right answers from the milestone at the current index; an index outside the table
 * gives 0.
 */
#include "game/quiz/MusicRightAddMoney.h"

#include "game/config/GameData.h"

std::int32_t MusicRightAddMoney::Number() const {
    const GameData& data = GameData::Instance();
    const std::int32_t index = data.MoneyMusicNumberIndex();
    if (index < 0 || index >= static_cast<std::int32_t>(data.moneyMusicNumber.size())) return 0;
    return data.moneyMusicNumber[static_cast<size_t>(index)] - data.RightMusicNumber();
}
