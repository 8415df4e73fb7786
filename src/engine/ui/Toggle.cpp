/*
 * Flips a switch on click, shows or hides its graphic to match, and keeps its ToggleGroup
 * informed. The group field holds the wanted group, while _registeredGroup is set during the time
 * the toggle is enabled and listed there; disabling clears it and enabling registers again.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.Get());
    if (isOn && _registeredGroup) _registeredGroup->NotifyToggleOn(this, false);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (_registeredGroup) _registeredGroup->UnregisterToggle(this);
    _registeredGroup = nullptr;
}

void Toggle::OnDestroy() {
    if (_registeredGroup) _registeredGroup->UnregisterToggle(this);
    _registeredGroup = nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    if (_registeredGroup == newGroup) return;
    if (_registeredGroup) _registeredGroup->UnregisterToggle(this);
    _registeredGroup = nullptr;
    // A disabled toggle just remembers the group; OnEnable calls SetGroup again to register.
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        _registeredGroup = newGroup;
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    if (isOn && _registeredGroup && !_registeredGroup->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) {
        ShowGraphic();
        return;
    }
    isOn = value;
    // The others go off before this toggle's own handlers run, so those handlers already see the
    // group settled.
    if (value && _registeredGroup) _registeredGroup->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

}  // namespace engine
