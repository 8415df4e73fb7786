#pragma once
// Effects inside a view that sort on their own (a nested canvas) follow the view's sorting order:
// the view stack hands every auto-layer component of a view the view's order when it re-sorts.
#include "engine/core/Component.h"

namespace UI {

class BaseAutoLayer : public engine::Behaviour {
public:
    virtual void RefreshLayer(int targetLayer) = 0;
};

// Puts its own nested canvas on the sorting layer "ForwardUI" just above the view that holds it
// and below the next view: order = targetLayer + its sibling index + 1.
class CanvasLayer : public BaseAutoLayer {
public:
    void RefreshLayer(int targetLayer) override;
};

}  // namespace UI
