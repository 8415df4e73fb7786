#pragma once
// A pooled record of the platform's UI event hub.
#include "game/launch/enUIEventID.h"
#include "game/launch/stUIEventParams.h"

struct HUIEvent {
    enUIEventID m_eventID = enUIEventID::None;
    stUIEventParams m_eventParams;
    bool m_inUse = false;
};
