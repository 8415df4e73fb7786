#pragma once
// The red-packet button's progress line within the current step of money milestones of right
// answers, with n = rightMusicNumber, i = GameData::MoneyMusicNumberIndex and
// m = GameData::moneyMusicNumber:
//   i = 0 → n + "/" + m[0];   i > 0 → (n − m[i−1]) + "/" + (m[i] − m[i−1]).
// So the answers still missing (the second number less the first) are the "再答对…首" of the line
// above it. Once every milestone has been reached (i past the table) it reads the last milestone
// over itself ("2002/2002"): there is nothing further to work towards.
// Refreshed at start and on every "MusicRight".
#include <string>

#include "game/ui/HubLabel.h"

class SetRedPackageButtonAndText : public HubLabel {
public:
    SetRedPackageButtonAndText() : HubLabel("MusicRight", true) {}

protected:
    std::string Line() const override;
};
