#pragma once
// Sizes its own rectangle to what its content asks for: the layout group on the same object (a
// scroll view's content list), or else its graphic (a label that grows with its text).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace engine {

class Graphic;
class LayoutGroup;

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Adjusts the size delta so the rectangle inside `parentRect` gets the preferred size.
    void Fit(const Rect& parentRect);

private:
    // What it sizes to, found again only when the hierarchy has changed.
    const LayoutGroup* _group = nullptr;
    const Graphic* _graphic = nullptr;
    uint64_t _contentVersion = 0;
};

}  // namespace engine
