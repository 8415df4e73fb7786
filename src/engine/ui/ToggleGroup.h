#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    void ActiveToggles(std::vector<Toggle*>& out) const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With allowSwitchOff false and none on, the first registered toggle goes on.
    void EnsureValidState();
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> _toggles;
};

}  // namespace engine
