#pragma once
// A pressable button: a click (down and up on it) runs onClick, if it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Runs the click as a tap would (no-op when not active or not interactable).
    void Press();

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
