#pragma once
// The daily gold bonus: 2000 gold once per calendar day. The date of the last claim is kept in
// "oldDate" (midnight of that day); the panel tests it when it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class EveryDaySign : public engine::Behaviour {
public:
    static constexpr int GOLD = 2000;

    engine::Ref<engine::Button> button;

    void AddGoldOnClick();
    // Whether today's bonus was claimed (the stored day is today).
    static bool ClaimedToday();

protected:
    void Start() override;
};
