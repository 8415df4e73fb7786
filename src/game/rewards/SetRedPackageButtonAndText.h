#pragma once
// The red-packet button's progress line towards the next money milestone of right answers, with
// i = GameData::MoneyMusicNumberIndex and m = GameData::moneyMusicNumber:
//   i = 0 → rightMusicNumber + "/" + m[0];   i > 0 → (rightMusicNumber − m[i−1]) + "/" + m[i].
// Once every milestone has been reached (i past the table) it reads the last milestone over
// itself ("2002/2002"): there is nothing further to work towards.
// Refreshed on "MusicRight" only; until the first answer the label keeps its layout text.
#include <string>

#include "game/ui/HubLabel.h"

class SetRedPackageButtonAndText : public HubLabel {
public:
    SetRedPackageButtonAndText() : HubLabel("MusicRight", false) {}

protected:
    std::string Line() const override;
};
