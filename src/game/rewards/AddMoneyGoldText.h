#pragma once
// The exchange panel's line of the gold an exchange spends: "消耗" + the whole thousands of gold
// + "金币" (12345 gold → "消耗12000金币"). Refreshed when the widget starts and on "GoldChange".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class AddMoneyGoldText : public engine::Behaviour {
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
