#pragma once
// The exchange panel's line of the cash the gold is worth: "可兑换现金" + the amount in red at
// size 50 + "元", where each whole 1000 gold is 0.01 yuan, written with two decimals
// (12345 gold → 0.12, 100000 gold → 1.00). Refreshed when the widget starts and on "GoldChange".
#include <string>

#include "game/ui/HubLabel.h"

class AddMoneyText : public HubLabel {
public:
    AddMoneyText() : HubLabel("GoldChange", true) {}

protected:
    std::string Line() const override;
};
