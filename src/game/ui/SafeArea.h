#pragma once
// Keeps a view's content inside the screen's safe area and clear of what is laid over the bottom
// of the screen (a banner ad sets the bottom offset while it is up). Sits on a stretched object of
// the view; the object's bottom edge is lifted by the offset, in canvas units.
#include "engine/core/Component.h"

namespace UI {

class SafeArea : public engine::Behaviour {
public:
    float BottomOffset() const { return _bottomOffset; }
    void SetBottomOffset(float offset);

protected:
    void Awake() override;

private:
    float _baseBottom = 0.0f;    // the layout's own bottom inset
    float _bottomOffset = 0.0f;  // canvas units; 0 = none
};

}  // namespace UI
