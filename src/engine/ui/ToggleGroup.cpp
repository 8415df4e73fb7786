/*
 * Holds the enabled toggles that registered themselves and switches the others off when one goes
 * on. Switching off goes through Toggle::Set with false, which does not call back into
 * NotifyToggleOn, so the two classes do not recurse.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), toggle), _toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // A copy: switching a toggle off may run handlers that change the group.
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* other : toggles) {
        if (other == toggle || !other->isOn) continue;
        other->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->isOn; });
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
    out.clear();
    for (Toggle* t : _toggles) {
        if (t->isOn) out.push_back(t);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // The flag stays true while handlers run, so one that calls EnsureValidState does not switch a
    // toggle back on halfway.
    const bool old = allowSwitchOff;
    allowSwitchOff = true;
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* t : toggles)
        t->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    // Goes through SetIsOn, so onValueChanged handlers hear about this forced choice.
    if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) _toggles.front()->SetIsOn(true);
}

}  // namespace engine
