#pragma once
// A fixed table of handler chains indexed by an event id, delivering pooled event records. The
// design of both UI event hubs (EventManager and the platform's HUIEventManager).
//
// A slot that ever had a listener keeps a do-nothing handler first, so it never reads as empty
// again; a handler is never registered twice in one slot. A handler that throws is logged
// ("dispatchUIEvent failure:<event>    <text>") and ends that dispatch; the record is still
// released. Records are in use only while they are dispatched.
#include <any>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/launch/ListenerChain.h"
#include "game/util/Action.h"

namespace ui_event_channel {
// Writes the failure line of a dispatch (UIEventChannel.cpp keeps the logger out of this header).
void LogDispatchFailure(const std::string& eventName, const char* what);
}  // namespace ui_event_channel

template <class Id, class Event, class Params, std::size_t SLOTS>
class UIEventChannel {
public:
    using OnUIEventHandler = Action<Event&>;

    bool HasUIEventListener(Id eventID) const {
        const std::size_t slot = static_cast<std::size_t>(eventID);
        return slot < SLOTS && !m_uiEventHandlerMap[slot].Empty();
    }

    void AddUIEventListener(Id eventID, OnUIEventHandler onUIEventHandler) {
        auto& chain = Slot(eventID);
        if (chain.Empty()) {
            chain.Add(DoNothing());
        } else {
            chain.RemoveLast(onUIEventHandler);
        }
        chain.Add(std::move(onUIEventHandler));
    }

    // Kept for callers of the old three-argument form; it was never implemented.
    [[noreturn]] void AddUIEventListener(Id, const std::any&, const std::any&) {
        throw std::logic_error("AddUIEventListener(EventID, object, object) is not implemented");
    }

    void RemoveUIEventListener(Id eventID, const OnUIEventHandler& onUIEventHandler) {
        Slot(eventID).RemoveLast(onUIEventHandler);
    }

    void DispatchUIEvent(Event& uiEvent) {
        uiEvent.m_inUse = true;
        const std::size_t slot = static_cast<std::size_t>(uiEvent.m_eventID);
        if (slot < SLOTS) {
            const auto snapshot = m_uiEventHandlerMap[slot].Snapshot();
            if (snapshot) {
                try {
                    for (const OnUIEventHandler& handler : *snapshot)
                        handler(uiEvent);
                } catch (const std::exception& e) {
                    ui_event_channel::LogDispatchFailure(ToString(uiEvent.m_eventID), e.what());
                } catch (...) {
                    ui_event_channel::LogDispatchFailure(ToString(uiEvent.m_eventID), "unknown failure");
                }
            }
        }
        uiEvent.m_eventID = Id::None;
        uiEvent.m_inUse = false;
    }

    void DispatchUIEvent(Id eventID) {
        Event& uiEvent = GetUIEvent();
        uiEvent.m_eventID = eventID;
        DispatchUIEvent(uiEvent);
    }

    void DispatchUIEvent(Id eventID, const Params& par) {
        Event& uiEvent = GetUIEvent();
        uiEvent.m_eventID = eventID;
        uiEvent.m_eventParams = par;
        DispatchUIEvent(uiEvent);
    }

    // The first pooled record not in use; the pool grows when all are in use (nested dispatches)
    // and never shrinks.
    Event& GetUIEvent() {
        for (const auto& pooled : m_uiEvents) {
            if (!pooled->m_inUse) return *pooled;
        }
        m_uiEvents.push_back(std::make_unique<Event>());
        return *m_uiEvents.back();
    }

    std::size_t PoolSize() const { return m_uiEvents.size(); }

private:
    ListenerChain<Event&>& Slot(Id eventID) {
        const std::size_t slot = static_cast<std::size_t>(eventID);
        if (slot >= SLOTS) throw std::out_of_range("UI event id " + std::to_string(slot) + " has no slot");
        return m_uiEventHandlerMap[slot];
    }

    static const OnUIEventHandler& DoNothing() {
        static const OnUIEventHandler doNothing([](Event&) {});
        return doNothing;
    }

    std::array<ListenerChain<Event&>, SLOTS> m_uiEventHandlerMap;
    std::vector<std::unique_ptr<Event>> m_uiEvents;
};
