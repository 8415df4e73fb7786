#pragma once
// An on/off switch. A click flips it (inside a group that forbids switching off, a click on the
// toggle that is on does nothing); its graphic (the check mark) shows while it is on.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = true;
    Ref<Graphic> graphic;  // shown while on
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // Moves the toggle to another group (null = none).
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    ToggleGroup* _registeredGroup = nullptr;
};

}  // namespace engine
