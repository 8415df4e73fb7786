#pragma once
// Input events waiting for the next routing pass, in arrival order. The window back-end and the
// automation driver both push here, so synthesised taps travel exactly the path real ones do.
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputQueue {
public:
    void Push(InputEvent event) { _events.push_back(std::move(event)); }

    void PointerDown(float x, float y, int64_t pointerId = MOUSE_POINTER_ID,
                     PointerButton button = PointerButton::Left);
    void PointerMove(float x, float y, int64_t pointerId = MOUSE_POINTER_ID);
    void PointerUp(float x, float y, int64_t pointerId = MOUSE_POINTER_ID,
                   PointerButton button = PointerButton::Left);
    void Scroll(float x, float y, float lines);
    void Back();
    void Text(std::string text);
    void Composition(std::string text, int cursor);
    void Key(EditKey key);

    bool Empty() const { return _events.empty(); }
    size_t Size() const { return _events.size(); }
    // Hands the waiting events over into `out` (cleared first); both vectors keep their capacity.
    void TakeAll(std::vector<InputEvent>& out) {
        out.clear();
        out.swap(_events);
    }

private:
    std::vector<InputEvent> _events;
};

}  // namespace engine
