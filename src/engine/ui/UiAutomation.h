#pragma once
// What the automation driver's commands need from the UI, done the way a player would do it:
// taps go through the real hit test (a covered button is not reached), text goes through the
// focused field's own filtering, screenshots through the real renderer.
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class GameObject;
class InputField;

struct TapResult {
    bool delivered = false;      // the object was on screen and a press was routed there
    bool reachedTarget = false;  // the top-most target under the point was the object or inside it
    GameObject* hit = nullptr;   // what the pointer actually hit (null: nothing)
};

class UiAutomation {
public:
    explicit UiAutomation(UiSystem& ui) : _ui(ui) {}

    // Pointer down and up at the centre of the object's rectangle, routed at once.
    TapResult Tap(GameObject& object);
    // Pointer down and up at a display pixel (y down), routed at once.
    GameObject* TapAt(float x, float y);
    // The first clickable object, top-most first, whose label shows exactly `text` (markup
    // removed, surrounding spaces ignored): visible this frame, and interactable if it is a
    // widget. Null when none.
    GameObject* FindClickableByText(const std::string& text);
    // Focuses the field, replaces its text with `text` as typed (filters and limits apply),
    // then ends the edit. False when the field is read-only, inactive or not interactable.
    bool Type(InputField& field, const std::string& text);
    // Back key, routed at once.
    void PressBack();
    // The display points of a drag that starts at the centre of the object and moves it by
    // (dx, dy) canvas units (y up, as in layouts), in `steps` equal moves; the first point is the
    // start. Empty when the object is not on screen.
    std::vector<Vector2> DragPoints(GameObject& object, float dx, float dy, int steps);
    // What the pointer would hit at a display point.
    GameObject* HitAt(Vector2 point);
    // Queued for the next routing pass, with the automation pointer.
    void QueuePointerDown(Vector2 point);
    void QueuePointerMove(Vector2 point);
    void QueuePointerUp(Vector2 point);
    // A wheel turn of `lines` (positive = away from the user) over the object's centre, queued.
    bool QueueScroll(GameObject& object, float lines);
    platform::Result<bool> Screenshot(const std::string& path) { return _ui.Screenshot(path); }

    // The pointer id synthesised taps use (never a finger's or the mouse's).
    static constexpr int64_t AUTOMATION_POINTER_ID = 0x7FFF0000;

private:
    UiSystem& _ui;
};

}  // namespace engine
