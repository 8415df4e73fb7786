/*
 * Keeps a table from event text to listener chain and calls a chain's handlers in the order they
 * were added. Static access goes through a cached hub reference, which a scene search refills when
 * it is empty. Posting walks a snapshot of the chain, so a handler may add or remove listeners
 * while the loop runs.
 */
#include "game/launch/EventManger.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

EventManger* EventManger::TryInstance() {
    if (EventManger* live = _instance.Get()) return live;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    EventManger* found = engine->FindObjectOfType<EventManger>();
    if (found) {
        _instance = found;
        // Runs only on a fresh find, so handlers added straight to the component before its first
        // lookup are dropped here.
        found->eventDictionary.clear();
    }
    return found;
}

EventManger& EventManger::Instance() {
    EventManger* hub = TryInstance();
    if (!hub) throw std::logic_error("EventManger: the loaded scenes hold no string-event hub");
    return *hub;
}

void EventManger::AddEvent(std::string_view eventName, Action<> value) {
    auto it = eventDictionary.find(eventName);
    // The lookup takes the view as it is; a std::string key is built only for a name without an
    // entry.
    if (it == eventDictionary.end())
        it = eventDictionary.emplace(std::string(eventName), ListenerChain<>()).first;
    it->second.Add(std::move(value));
}

void EventManger::InvokeEvent(std::string_view eventName) {
    auto it = eventDictionary.find(eventName);
    if (it == eventDictionary.end()) return;
    // Shares ownership of the list, which keeps the loop's iterators valid when a handler changes
    // this chain.
    const auto snapshot = it->second.Snapshot();
    if (!snapshot) return;
    for (const Action<>& handler : *snapshot) {
        try {
            handler();
        } catch (const std::exception& e) {
            engine::LogError("EventManger.InvokeEvent {}: a handler failed; the rest are skipped: {}",
                             eventName, e.what());
            return;
        } catch (...) {
            engine::LogError("EventManger.InvokeEvent {}: a handler failed; the rest are skipped", eventName);
            return;
        }
    }
}

void EventManger::RemoveEvent(std::string_view eventName, const Action<>& value) {
    auto it = eventDictionary.find(eventName);
    if (it != eventDictionary.end()) it->second.RemoveLast(value);
}

int EventManger::HandlerCount(std::string_view eventName) const {
    auto it = eventDictionary.find(eventName);
    return it == eventDictionary.end() ? 0 : it->second.Count();
}
