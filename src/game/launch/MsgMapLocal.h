#pragma once
// Posted under MAP_LOCATE: scroll the level map to a level, optionally starting it.
#include <cstdint>

#include "game/launch/MsgBase.h"

class MsgMapLocal : public MsgBase<MsgMapLocal> {
public:
    std::int32_t levelId = 0;
    bool autoStart = false;

    static void Send(std::int32_t levelId, bool autoStart);
};
