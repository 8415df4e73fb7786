#pragma once
// Hides its object (scale 0) while red packets are off or the tutorial is not finished.
#include "engine/core/Component.h"

class RedCheck : public engine::Behaviour {
protected:
    void Update() override;
};
