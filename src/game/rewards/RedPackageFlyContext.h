#pragma once
// The flying packet: a new plain packet flies to the red-packet button and waits there. Never
// two at once: a push while one is anywhere on the stack does nothing. Pushed over the screen
// without pausing it.
#include "game/rewards/RedBaseContext.h"

class RedPackageFlyContext : public RedBaseContext {
public:
    RedPackageFlyContext() : RedBaseContext(UI::UIType::RedPackageFlyView) {}
    static void Push();
};
