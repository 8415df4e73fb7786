#pragma once
// A two-state lamp of a wheel's rim: objOn shows while it is on, objOff while it is off (each
// when present). Switch() toggles it; an animator on the same object calls it through the
// animation event "Switch", so a blinking clip drives the lamps.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class LotteryLight : public engine::Behaviour {
public:
    static constexpr const char* EVENT_SWITCH = "Switch";

    bool isOn = false;
    engine::Ref<engine::GameObject> objOn;
    engine::Ref<engine::GameObject> objOff;

    void Refresh();
    void Switch();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
};

// The lottery's gift marker and the lottery dialog's item: components without behaviour, kept
// so that layouts naming them load.
class RandomSelectGift : public engine::Behaviour {};
class LotteryDialogItem : public engine::Behaviour {};
