/*
 * Sets both fields of the shared message, then posts it under ON_TRIGGER_RED.
 */
#include "game/launch/MsgTriggerRed.h"

void MsgTriggerRed::Send(std::int32_t redType, bool ignoreChance) {
    MsgTriggerRed& msg = inst();
    msg.redType = redType;
    msg.ignoreChance = ignoreChance;
    msg.MsgBase::Send(MsgType::ON_TRIGGER_RED);
}
