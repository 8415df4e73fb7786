#pragma once
// What a pointer handler learns about the pointer. Positions are screen pixels with the origin at
// the bottom-left and y up, the convention of layout coordinates, so handlers convert them with
// ScreenPointToLocalPointInRectangle without flipping.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int64_t pointerId = MOUSE_POINTER_ID;
    PointerButton button = PointerButton::Left;
    Vector2 position;              // now
    Vector2 pressPosition;         // where it went down
    Vector2 delta;                 // since the previous event of this press
    Vector2 scrollDelta;           // scroll events: lines, y positive = away from the user
    Ref<GameObject> pointerEnter;  // top-most raycast hit now
    Ref<GameObject> pointerPress;  // object that took the down (receives up and click)
    Ref<GameObject> pointerDrag;   // object that takes drag events
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;  // a handler may mark the event consumed
    void Use() { used = true; }
};

}  // namespace engine
