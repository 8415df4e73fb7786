#pragma once
// Pointer hits on a canvas. Every canvas takes hits by default; a disabled raycaster on a canvas
// (or on a canvas above it) makes that canvas ignore the pointer while it still draws.
#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Behaviour {};

}  // namespace engine
