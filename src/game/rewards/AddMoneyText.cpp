/*
 * Builds the cash line from the same ExchangeableFen result as the gold line, so the two amounts
 * agree; 12 fen reads as 0.12.
 */
#include "game/rewards/AddMoneyText.h"

#include "game/config/GameData.h"
#include "game/config/My.h"
#include "game/rewards/MoneySet.h"
#include "game/ui/LangProxy.h"

std::string AddMoneyText::Line() const {
    std::string line = LangProxy::Shown("可兑换现金");
    line += "<color=red><size=50>";
    MoneySet::AppendYuan(line, My::ExchangeableFen(GameData::Instance().GoldNumber()));
    line += "</size></color>";
    line += LangProxy::Shown("元");
    return line;
}
