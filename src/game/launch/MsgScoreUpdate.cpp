/*
 * Writes all three fields into the shared message before posting, so listeners read this call's
 * values.
 */
#include "game/launch/MsgScoreUpdate.h"

void MsgScoreUpdate::Send(std::int32_t addScore, engine::Color color, engine::Vector2 fromPos) {
    MsgScoreUpdate& msg = inst();
    msg.addScore = addScore;
    msg.color = color;
    msg.fromPos = fromPos;
    msg.MsgBase::Send(MsgType::ShowScoreEffect);
}
