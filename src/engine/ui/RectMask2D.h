#pragma once
// Clips everything below it to its own rectangle (a scroll view's viewport, for example). Pointer
// hits outside the rectangle do not reach the clipped graphics either.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
