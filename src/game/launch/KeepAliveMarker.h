#pragma once
// Marks the object it sits on to survive scene changes, when it wakes.
#include "engine/core/Component.h"

class KeepAliveMarker : public engine::Behaviour {
protected:
    void Awake() override;
};
