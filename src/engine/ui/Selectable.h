#pragma once
// The base of the pressable widgets: the interactable switch (also switched off by any canvas
// group above with interactable false), and the colour-tint transition of its target graphic
// between normal, pressed and disabled.
//
// The canvas groups above are found once and kept until the hierarchy changes (HierarchyVersion);
// their switches are read live, so flipping a group's field takes effect at once.
#include <cstdint>
#include <vector>
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Color.h"

#include "engine/ui/Graphic.h"

namespace engine {

class CanvasGroup;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // real seconds
};

enum class Transition { None = 0, ColorTint = 1 };

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object

    // The own switch and every canvas group above it.
    bool IsInteractable() const;
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class VisualState { Normal, Pressed, Disabled };
    VisualState CurrentState() const;
    void ApplyState(bool instant);

    void RefreshGroups() const;

    bool _pressed = false;
    int _shownState = -1;
    // The first canvas group of this object and of each ancestor, nearest first.
    mutable std::vector<const CanvasGroup*> _groups;
    mutable uint64_t _groupsVersion = 0;
};

}  // namespace engine
