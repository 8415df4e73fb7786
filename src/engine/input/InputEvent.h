#pragma once
// One input happening in display pixels, as the window back-end reads it from the platform or the
// automation driver and tests synthesise it. The router turns these into UI events.
#include <cstdint>
#include <string>

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    Scroll,       // mouse wheel: scrollY lines, positive = away from the user
    Back,         // Escape on desktop, the back key on phones
    TextInput,    // committed text (typed or chosen in the IME)
    TextEditing,  // the IME's composition string, not committed yet ("" ends composing)
    EditKey,      // a non-text key that edits a focused field
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

enum class EditKey { Backspace, Delete, Enter, Left, Right, Home, End };

// The pointer id of the mouse; touches use their finger id (never this value).
inline constexpr int64_t MOUSE_POINTER_ID = -1;

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int64_t pointerId = MOUSE_POINTER_ID;
    float x = 0.0f;  // display pixels from the left
    float y = 0.0f;  // display pixels from the top
    PointerButton button = PointerButton::Left;
    float scrollY = 0.0f;
    EditKey key = EditKey::Enter;
    std::string text;           // TextInput, TextEditing
    int compositionCursor = 0;  // TextEditing: cursor in code points within `text`
};

}  // namespace engine
