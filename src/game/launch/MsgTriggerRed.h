#pragma once
// Posted under ON_TRIGGER_RED to ask the red-packet manager for a red packet of a kind; with
// ignoreChance the odds are skipped.
#include <cstdint>

#include "game/launch/MsgBase.h"

class MsgTriggerRed : public MsgBase<MsgTriggerRed> {
public:
    bool ignoreChance = false;
    std::int32_t redType = 0;

    static void Send(std::int32_t redType, bool ignoreChance);
};
