#pragma once
// The exchange panel's line of the cash the gold is worth: "可兑换现金" + the amount in red at
// size 50 + "元", where each whole 1000 gold is 0.01 yuan, written with two decimals
// (12345 gold → 0.12, 100000 gold → 1.00). Refreshed when the widget starts and on "GoldChange".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class AddMoneyText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;  // the label on the same object when not set

    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};
