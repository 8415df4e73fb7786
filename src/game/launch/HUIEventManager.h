#pragma once
// The platform's UI event hub, of the same design as EventManager, keyed by enUIEventID. The view
// stack posts UI_UPDATE_CUTOUT to it when a view without an exit animation is popped.
#include <cstddef>

#include "game/launch/HUIEvent.h"
#include "game/launch/Singleton.h"
#include "game/launch/UIEventChannel.h"
#include "game/launch/enUIEventID.h"
#include "game/launch/stUIEventParams.h"

using OnHUIEventHandler = Action<HUIEvent&>;

class HUIEventManager : public Singleton<HUIEventManager>,
                        public UIEventChannel<enUIEventID, HUIEvent, stUIEventParams,
                                              static_cast<std::size_t>(enUIEventID::MAX_Tag)> {
    friend class Singleton<HUIEventManager>;
    HUIEventManager() = default;
};
