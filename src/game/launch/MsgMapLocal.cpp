/*
 * Overwrites both fields of the shared message, then posts it under MAP_LOCATE.
 */
#include "game/launch/MsgMapLocal.h"

void MsgMapLocal::Send(std::int32_t levelId, bool autoStart) {
    MsgMapLocal& msg = inst();
    msg.levelId = levelId;
    msg.autoStart = autoStart;
    msg.MsgBase::Send(MsgType::MAP_LOCATE);
}
