#pragma once
// Per-frame input state for game code that polls, the way a behaviour asks "did the back key go
// down this frame?" in its Update. Events routed in step 1 of a frame count for that frame;
// events routed between frames (the automation driver) count for the next one, so a behaviour's
// Update always sees them exactly once.
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

enum class KeyCode {
    Escape,  // the back key: Escape on desktop, the back button on phones
};

class Input {
public:
    static bool GetKeyDown(KeyCode key) { return key == KeyCode::Escape && _backFrame == CurrentFrame(); }
    static bool BackPressedThisFrame() { return _backFrame == CurrentFrame(); }

    // Mouse-style queries over the one pointer (touch or mouse); button 0 is the primary one.
    static bool GetMouseButtonDown(int button) {
        return ValidButton(button) && _pressedFrame[button] == CurrentFrame();
    }
    static bool GetMouseButtonUp(int button) {
        return ValidButton(button) && _releasedFrame[button] == CurrentFrame();
    }
    static bool GetMouseButton(int button) { return ValidButton(button) && _held[button]; }
    // Screen pixels, origin bottom-left, y up.
    static Vector2 MousePosition() { return _position; }
    // 1 while the pointer is down, else 0: only one touch is ever delivered.
    static int TouchCount() { return _held[0] || _held[1] || _held[2] ? 1 : 0; }

    // ---- fed by the event system -----------------------------------------------------------
    static void NoteBack() { _backFrame = FrameForEventsNow(); }
    static void NotePointer(InputEventType type, PointerButton button, Vector2 position);
    // Forgets everything (tests start from a clean state).
    static void Reset();

private:
    static bool ValidButton(int b) { return b >= 0 && b < 3; }
    static int64_t CurrentFrame();
    static int64_t FrameForEventsNow();
    static inline int64_t _backFrame = -1;
    static inline int64_t _pressedFrame[3] = {-1, -1, -1};
    static inline int64_t _releasedFrame[3] = {-1, -1, -1};
    static inline bool _held[3] = {false, false, false};
    static inline Vector2 _position;
};

}  // namespace engine
