#pragma once
// The string-event hub of the home scene: parameterless events named by texts ("GoldChange",
// "MusicRight", ...). It lives with its scene, so every registration ends with it; the hub of a
// newly loaded scene starts empty.
//
//   EventManger::Instance().AddEvent("GoldChange", {this, &GoldSet::Refresh});
//   EventManger::Instance().InvokeEvent("GoldChange");
//
// A handler that throws ends that invocation (the rest are not called); the failure is logged.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/launch/ListenerChain.h"
#include "game/util/Action.h"

class EventManger : public engine::Behaviour {
public:
    // The hub of the loaded scenes. When none is stored (or the stored one is gone) the scenes
    // are searched; a hub found that way starts with an empty event table. Throws
    // std::logic_error when the scenes hold no hub (the home scene must hold one), so a missing
    // hub is a logged failure of the calling hook rather than a crash.
    static EventManger& Instance();
    // The same search; null when the scenes hold no hub.
    static EventManger* TryInstance();

    // No duplicate check.
    void AddEvent(std::string_view eventName, Action<> value);
    // Calls the name's handlers in order; a name without handlers does nothing.
    void InvokeEvent(std::string_view eventName);
    // Removes the last occurrence; the name's entry stays (possibly with no handlers).
    void RemoveEvent(std::string_view eventName, const Action<>& value);

    // Handlers registered under the name (0 when it has no entry).
    int HandlerCount(std::string_view eventName) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using EventTable = std::unordered_map<std::string, ListenerChain<>, NameHash, std::equal_to<>>;

    static inline engine::Ref<EventManger> _instance;

    EventTable eventDictionary;
};
