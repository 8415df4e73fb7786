#pragma once
// The UI event channel: one handler chain per EventID slot, delivering pooled UIEvent records.
// Nearly idle in the game: the view stack dispatches UI_UPDATE_CUTOUT when a view with an exit
// animation has finished closing.
//
//   EventManager::Instance().AddUIEventListener(EventID::UI_UPDATE_CUTOUT, {this, &Notch::OnCutout});
#include <cstddef>

#include "game/launch/EventID.h"
#include "game/launch/EventParams.h"
#include "game/launch/Singleton.h"
#include "game/launch/UIEvent.h"
#include "game/launch/UIEventChannel.h"

using OnUIEventHandler = Action<UIEvent&>;

class EventManager
    : public Singleton<EventManager>,
      public UIEventChannel<EventID, UIEvent, EventParams, static_cast<std::size_t>(EventID::MAX_Tag)> {
    friend class Singleton<EventManager>;
    EventManager() = default;
};
