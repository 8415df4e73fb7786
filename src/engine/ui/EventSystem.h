#pragma once
// Routes input events to UI objects. One pointer only: the first touch (or the mouse) that goes
// down owns the pointer until it goes up; other touches meanwhile are ignored. A press goes to
// the top-most raycast target under it (canvas sorting, then hierarchy order), and from there up
// the parents to the first object that handles it. A click is a down and an up on the same
// handler; a drag that starts on another object (a scroll view under a button) cancels the click.
// Keyboard text goes to the selected object.
#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class GameObject;

class EventSystem {
public:
    // `resolve` brings the UI frame up to date and returns it (the hit tests read it).
    using Resolver = std::function<const UiFrame&()>;
    explicit EventSystem(Resolver resolve);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The one the UI system made (null when there is none).
    static EventSystem* Current();

    // Routes the events in order (also the back key and text into the per-frame Input state).
    void Process(const std::vector<InputEvent>& events);
    void Process(const InputEvent& event);

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler).
    void SetSelectedGameObject(GameObject* object);
    // True while the pointer is down over a raycast target.
    bool IsPointerOverGameObject() const { return _pressActive && _pointer.pointerEnter.Get() != nullptr; }
    bool IsPointerDown() const { return _pressActive; }
    // Movement in display pixels after which a press becomes a drag.
    float dragThreshold = 10.0f;

    // What the display does when a field wants text entry (set by the UI system).
    std::function<void(const SDL_Rect&)> onStartTextInput;
    std::function<void()> onStopTextInput;
    void StartTextInput(const SDL_Rect& area) {
        if (onStartTextInput) onStartTextInput(area);
    }
    void StopTextInput() {
        if (onStopTextInput) onStopTextInput();
    }

    // The object a press at (x, y) display pixels would hit, for tests and automation.
    GameObject* HitTest(float x, float y);

private:
    void PointerDown(const InputEvent& e);
    void PointerMove(const InputEvent& e);
    void PointerUp(const InputEvent& e);
    void Scroll(const InputEvent& e);
    void TextToSelected(const InputEvent& e);

    Resolver _resolve;
    PointerEventData _pointer;
    bool _pressActive = false;
    Ref<GameObject> _selected;
    EventSystem* _previousCurrent = nullptr;
};

}  // namespace engine
