/*
 * Records the pointer position and, per button, whether it is held and the frames of its last
 * press and release.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

int64_t Input::CurrentFrame() {
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetTime().FrameCount64() : 0;
}

int64_t Input::FrameForEventsNow() {
    const Engine* engine = Engine::CurrentOrNull();
    if (!engine) return 0;
    const int64_t frame = engine->GetTime().FrameCount64();
    // Events noted while polling belong to the current frame; at another step of frame 7 they are
    // stamped 8.
    return engine->CurrentStep() == FrameStep::PollPlatform ? frame : frame + 1;
}

void Input::NotePointer(InputEventType type, PointerButton button, Vector2 position) {
    const int b = static_cast<int>(button);
    _position = position;
    // The position is kept for any button value; only the per-button arrays need a valid index.
    if (!ValidButton(b)) return;
    if (type == InputEventType::PointerDown) {
        _pressedFrame[b] = FrameForEventsNow();
        _held[b] = true;
    } else if (type == InputEventType::PointerUp) {
        _releasedFrame[b] = FrameForEventsNow();
        _held[b] = false;
    }
}

void Input::Reset() {
    // -1 means none yet, as 0 is a frame CurrentFrame can return.
    _backFrame = -1;
    for (int i = 0; i < 3; ++i) {
        _pressedFrame[i] = _releasedFrame[i] = -1;
        _held[i] = false;
    }
    _position = {};
}

}  // namespace engine
