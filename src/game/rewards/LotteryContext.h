#pragma once
// The lottery screen's context: no data. Pushed over the view below, pausing it.
#include "game/ui/BaseContext.h"

class LotteryContext : public UI::BaseContext {
public:
    LotteryContext() : UI::BaseContext(UI::UIType::LotteryView) {}
    static void Push();
};
