/*
 * Builds one InputEvent per kind of input and appends it through Push, so events leave in the
 * order they came. The pointer and wheel methods share PointerEvent; the others start from a
 * default event and set only their own fields. Nothing is scaled, checked or merged here, so
 * coordinates must already be display pixels from the top left.
 */
#include "engine/input/InputQueue.h"

namespace engine {
namespace {

InputEvent PointerEvent(InputEventType type, float x, float y, int64_t pointerId, PointerButton button) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.pointerId = pointerId;
    e.button = button;
    return e;
}

}  // namespace

void InputQueue::PointerDown(float x, float y, int64_t pointerId, PointerButton button) {
    Push(PointerEvent(InputEventType::PointerDown, x, y, pointerId, button));
}

// Left is only a filler, since a move carries no button; it does not say that one is held.
void InputQueue::PointerMove(float x, float y, int64_t pointerId) {
    Push(PointerEvent(InputEventType::PointerMove, x, y, pointerId, PointerButton::Left));
}

void InputQueue::PointerUp(float x, float y, int64_t pointerId, PointerButton button) {
    Push(PointerEvent(InputEventType::PointerUp, x, y, pointerId, button));
}

void InputQueue::Scroll(float x, float y, float lines) {
    InputEvent e = PointerEvent(InputEventType::Scroll, x, y, MOUSE_POINTER_ID, PointerButton::Left);
    e.scrollY = lines;
    Push(std::move(e));
}

void InputQueue::Back() {
    InputEvent e;
    e.type = InputEventType::Back;
    Push(std::move(e));
}

void InputQueue::Text(std::string text) {
    InputEvent e;
    e.type = InputEventType::TextInput;
    e.text = std::move(text);
    Push(std::move(e));
}

// An empty text is queued like any other, because it is what ends composing.
void InputQueue::Composition(std::string text, int cursor) {
    InputEvent e;
    e.type = InputEventType::TextEditing;
    e.text = std::move(text);
    e.compositionCursor = cursor;
    Push(std::move(e));
}

void InputQueue::Key(EditKey key) {
    InputEvent e;
    e.type = InputEventType::EditKey;
    e.key = key;
    Push(std::move(e));
}

}  // namespace engine
