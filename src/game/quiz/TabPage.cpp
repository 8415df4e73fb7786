/*
 * Mirrors a toggle onto the page's CanvasGroup, changing opacity, interaction and raycast blocking
 * together so that a hidden page cannot take input.
 */
#include "game/quiz/TabPage.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

void TabPage::Start() {
    engine::Toggle* own = toggle.Get();
    if (!own) return;
    engine::Ref<TabPage> self(this);
    _listener = own->onValueChanged.AddListener([self](bool on) {
        if (self) self->Show(on);
    });
    // The listener hears only later changes, so the toggle's current state is applied by hand.
    Show(own->IsOn());
}

void TabPage::OnDestroy() {
    if (engine::Toggle* own = toggle.Get(); own && _listener) own->onValueChanged.RemoveListener(_listener);
    _listener = 0;
}

void TabPage::Show(bool shown) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}
