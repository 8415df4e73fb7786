#pragma once
// A pooled record of the UI event channel.
#include "game/launch/EventID.h"
#include "game/launch/EventParams.h"

struct UIEvent {
    EventID m_eventID = EventID::None;
    EventParams m_eventParams;
    bool m_inUse = false;
};
