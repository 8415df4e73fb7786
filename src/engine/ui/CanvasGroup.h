#pragma once
// Fades and gates a whole subtree: alpha multiplies down the tree (unless a group ignores its
// parents), and interactable / blocksRaycasts switch off every widget below when false.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;          // 0…1
    bool interactable = true;    // widgets below accept presses
    bool blocksRaycasts = true;  // graphics below can be hit; false lets the pointer through
    bool ignoreParentGroups = false;
};

}  // namespace engine
