/*
 * Turns the event name and exception text from DispatchUIEvent's catch blocks into one error line.
 */
#include "game/launch/UIEventChannel.h"

#include "engine/core/Log.h"

namespace ui_event_channel {

void LogDispatchFailure(const std::string& eventName, const char* what) {
    engine::LogError("dispatchUIEvent failure:{}    {}", eventName, what);
}

}  // namespace ui_event_channel
