/*
 * Turns raw input events into handler calls on UI objects. A pointer down hit-tests the UI frame
 * and stores the press and drag targets in _pointer; later moves and the up with the same pointer
 * id work from those stored targets. _pressActive marks the time between down and up, and moves
 * outside it reach only the Input state. Handlers are found by climbing the parents and run
 * through Execute, so a failing one does not stop the routing.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

EventSystem* g_current = nullptr;

bool Handles(const Component& c) {
    if (c.IsDestroying()) return false;
    if (const auto* b = dynamic_cast<const Behaviour*>(&c)) return b->Enabled();
    // A component that is not a Behaviour has no enabled switch and counts as live.
    return true;
}

// The first object from `start` up the parents with a live handler of interface I.
template <class I>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* node = start; node != nullptr; node = node->Parent()) {
        // An inactive or dying node is passed over, but the climb goes on to its parents.
        if (!node->ActiveInHierarchy() || node->IsDestroying()) continue;
        for (const auto& c : node->Components()) {
            if (Handles(*c) && dynamic_cast<I*>(c.get())) return node;
        }
    }
    return nullptr;
}

// Calls `call` on every handler of I on `object`; an exception is logged and the rest still run.
template <class I, class F>
void Execute(GameObject* object, F&& call) {
    if (!object || !object->ActiveInHierarchy() || object->IsDestroying()) return;
    // Components may be added by a handler; walk by index over the ones present now.
    const size_t count = object->Components().size();
    // The current size is checked as well, since a handler may also shrink the list.
    for (size_t i = 0; i < count && i < object->Components().size(); ++i) {
        Component* c = object->Components()[i].get();
        if (!Handles(*c)) continue;
        if (auto* handler = dynamic_cast<I*>(c)) {
            try {
                call(*handler);
            } catch (const std::exception& e) {
                LogError("UI handler on {} failed: {}", object->Name(), e.what());
            } catch (...) {
                LogError("UI handler on {} failed", object->Name());
            }
        }
    }
}

}  // namespace

EventSystem::EventSystem(Resolver resolve) : _resolve(std::move(resolve)) {
    // The newest instance becomes the current one and remembers its predecessor, which the
    // destructor puts back.
    _previousCurrent = g_current;
    g_current = this;
}

EventSystem::~EventSystem() {
    if (g_current == this) g_current = _previousCurrent;
}

EventSystem* EventSystem::Current() {
    return g_current;
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events)
        Process(e);
}

void EventSystem::Process(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::PointerDown:
            PointerDown(e);
            break;
        case InputEventType::PointerMove:
            PointerMove(e);
            break;
        case InputEventType::PointerUp:
            PointerUp(e);
            break;
        case InputEventType::Scroll:
            Scroll(e);
            break;
        case InputEventType::Back:
            Input::NoteBack();
            break;
        case InputEventType::TextInput:
        case InputEventType::TextEditing:
        case InputEventType::EditKey:
            TextToSelected(e);
            break;
    }
}

GameObject* EventSystem::HitTest(float x, float y) {
    // Resolved on every hit test, so an event sees the UI as the handlers of earlier events left
    // it.
    const UiFrame& frame = _resolve();
    return frame.Raycast(x, y).gameObject;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) return;
    // Stored before any handler runs, so handlers read the new selection and a nested call for the
    // same object returns at once.
    _selected = object;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else; then this object is no longer told that
    // it was selected.
    if (object && _selected.Get() == object)
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::PointerDown(const InputEvent& e) {
    // Only the first touch counts; another finger going down meanwhile is dropped.
    if (_pressActive) return;
    // Handlers and Input get the converted point, while HitTest takes the raw display coordinates.
    const Vector2 position = DisplayToScreenPoint(e.x, e.y);
    Input::NotePointer(e.type, e.button, position);
    GameObject* hit = HitTest(e.x, e.y);

    _pointer = PointerEventData{};
    _pointer.pointerId = e.pointerId;
    _pointer.button = e.button;
    _pointer.position = position;
    _pointer.pressPosition = position;
    _pointer.pointerEnter = hit;
    _pointer.eligibleForClick = true;
    _pressActive = true;

    // A press elsewhere moves the selection (and ends an edit in progress).
    GameObject* selectable = FindHandler<ISelectHandler>(hit);
    // With no select handler under the press this passes null, which clears the selection.
    if (selectable != _selected.Get()) SetSelectedGameObject(selectable);

    // The nearest down handler owns the press; only without one is the nearest click handler
    // remembered instead. A down handler on a child of a button therefore takes the press, and the
    // button gets no click unless the child is also the click handler's object.
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    if (pressed)
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    else
        pressed = FindHandler<IPointerClickHandler>(hit);
    _pointer.pointerPress = pressed;
    // Looked up separately from the press, so a list above a pressed button can still be dragged.
    _pointer.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::PointerMove(const InputEvent& e) {
    if (!_pressActive) {
        Input::NotePointer(e.type, e.button, DisplayToScreenPoint(e.x, e.y));
        return;
    }
    // Other fingers must not move the pointer that owns the press.
    if (e.pointerId != _pointer.pointerId) return;
    const Vector2 position = DisplayToScreenPoint(e.x, e.y);
    Input::NotePointer(e.type, _pointer.button, position);
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    GameObject* drag = _pointer.pointerDrag.Get();
    if (!drag) return;
    if (!_pointer.dragging) {
        // Measured from the press point, so small moves add up: with a threshold of 10, moves to 6
        // and then 12 pixels start the drag on the second.
        if ((position - _pointer.pressPosition).Length() < dragThreshold) return;
        _pointer.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        // A drag on something else than what was pressed (a list under a button) ends the press.
        GameObject* pressed = _pointer.pointerPress.Get();
        // If one object takes both the press and the drag, the press stays alive and the release
        // can still click.
        if (pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
            _pointer.eligibleForClick = false;
            _pointer.pointerPress = nullptr;
        }
    }
    // Read again because the handlers just called may have changed it. The move that starts a drag
    // also delivers the first OnDrag.
    if (GameObject* still = _pointer.pointerDrag.Get()) {
        Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(_pointer); });
    }
}

void EventSystem::PointerUp(const InputEvent& e) {
    if (!_pressActive || e.pointerId != _pointer.pointerId) return;
    const Vector2 position = DisplayToScreenPoint(e.x, e.y);
    Input::NotePointer(e.type, _pointer.button, position);
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    GameObject* hit = HitTest(e.x, e.y);
    // Moves leave pointerEnter alone, so until this point it names the object hit by the down.
    _pointer.pointerEnter = hit;

    GameObject* pressed = _pointer.pointerPress.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    // Searched from the release point, so letting go over a different child of the same button
    // still clicks.
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    if (pressed && pressed == clickHandler && _pointer.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    }
    // Comes after the up and the click, so a drag handler gets its end last.
    if (_pointer.dragging) {
        if (GameObject* drag = _pointer.pointerDrag.Get()) {
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
        }
    }
    // Reset only after the handlers, which still see the pointer as down. Execute catches what
    // they throw, so a failing handler cannot leave the press active.
    _pressActive = false;
    _pointer.dragging = false;
    _pointer.pointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
}

void EventSystem::Scroll(const InputEvent& e) {
    GameObject* hit = HitTest(e.x, e.y);
    GameObject* target = FindHandler<IScrollHandler>(hit);
    if (!target) return;
    // Uses its own data, so scrolling during a press does not disturb _pointer.
    PointerEventData data;
    data.position = DisplayToScreenPoint(e.x, e.y);
    data.scrollDelta = {0.0f, e.scrollY};
    data.pointerEnter = hit;
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::TextToSelected(const InputEvent& e) {
    GameObject* selected = _selected.Get();
    if (!selected) return;
    // Text does not climb the parents as pointer events do; only handlers on the selected object
    // itself get it.
    Execute<ITextInputHandler>(selected, [&](ITextInputHandler& h) { h.OnTextInput(e); });
}

}  // namespace engine
