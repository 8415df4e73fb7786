/*
 * Finds the label in Awake, subscribes Refresh to the hub event in Start and removes the same pair
 * in OnDestroy, but only if _listening shows that the subscription was made.
 */
#include "game/ui/HubLabel.h"

#include "engine/ui/Text.h"
#include "game/launch/EventManger.h"

void HubLabel::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void HubLabel::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(_eventName, {this, &HubLabel::Refresh});
        _listening = true;
    }
    if (_refreshAtStart) Refresh();
}

void HubLabel::OnDestroy() {
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(_eventName, {this, &HubLabel::Refresh});
    _listening = false;
}

void HubLabel::Refresh() {
    if (engine::Text* label = text.Get()) label->SetText(Line());
}
