/*
 * Works out whether a widget is normal, pressed or disabled and fades its target graphic to the
 * matching tint. Pointer events and SetInteractable apply a change at once; Update compares the
 * current state with _shownState to catch changes made elsewhere. Disabling the component drops
 * the press and resets the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::RefreshGroups() const {
    const uint64_t version = HierarchyVersion::Current();
    // Update asks for the state every frame, so the climb through the parents is repeated only
    // after the hierarchy version has changed.
    if (_groupsVersion == version) return;
    _groupsVersion = version;
    _groups.clear();
    for (const GameObject* node = &GetGameObject(); node != nullptr; node = node->Parent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>()) _groups.push_back(group);
    }
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    RefreshGroups();
    for (const CanvasGroup* group : _groups) {
        // A disabled group neither blocks nor ends the walk. A group that ignores its parents is
        // still asked for its own switch first.
        if (!group->Enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Without this, a widget switched off while held would come back looking pressed.
    if (!value) _pressed = false;
    ApplyState(false);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    _pressed = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
        g->CrossFadeColor(Color::White(), 0.0f);
    // -1 equals no VisualState, so it stands for nothing shown.
    _shownState = -1;
}

void Selectable::Update() {
    // The switch may be flipped through the field (or a canvas group above), not only the setter.
    if (static_cast<int>(CurrentState()) != _shownState) ApplyState(false);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    _pressed = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pressed = false;
    ApplyState(false);
}

Selectable::VisualState Selectable::CurrentState() const {
    if (!IsInteractable()) return VisualState::Disabled;
    return _pressed ? VisualState::Pressed : VisualState::Normal;
}

void Selectable::ApplyState(bool instant) {
    const VisualState state = CurrentState();
    // Recorded before the early returns; otherwise Update would call this every frame for a widget
    // without a tint or graphic.
    _shownState = static_cast<int>(state);
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color target = colors.normalColor;
    if (state == VisualState::Pressed)
        target = colors.pressedColor;
    else if (state == VisualState::Disabled)
        target = colors.disabledColor;
    const float m = colors.colorMultiplier;
    target = Color{target.r * m, target.g * m, target.b * m, target.a * m};
    g->CrossFadeColor(target, instant ? 0.0f : colors.fadeDuration);
}

}  // namespace engine
