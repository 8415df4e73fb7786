#pragma once
// The exchange panel's line of the gold an exchange spends: "消耗" + the whole thousands of gold
// + "金币" (12345 gold → "消耗12000金币"). Refreshed when the widget starts and on "GoldChange".
#include <string>

#include "game/ui/HubLabel.h"

class AddMoneyGoldText : public HubLabel {
public:
    AddMoneyGoldText() : HubLabel("GoldChange", true) {}

protected:
    std::string Line() const override;
};
