#pragma once
// Posted under ShowScoreEffect: a score to fly from a screen point, in a colour.
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "game/launch/MsgBase.h"

class MsgScoreUpdate : public MsgBase<MsgScoreUpdate> {
public:
    std::int32_t addScore = 0;
    engine::Color color;
    engine::Vector2 fromPos;

    static void Send(std::int32_t addScore, engine::Color color, engine::Vector2 fromPos);
};
