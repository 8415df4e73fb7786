#pragma once
// The battle button of the quiz scene: shown (scale 1) only while red packets work and the
// tutorial is finished, hidden (scale 0) otherwise; a click opens the battle screen on the
// opponent tab once the reward-server login is done, and does nothing before.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class RedBattleButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;

    void OnClick();

protected:
    void Awake() override;
    void Update() override;
};
