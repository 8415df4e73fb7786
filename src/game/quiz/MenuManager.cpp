/*
 * Fades canvas-group panels in and out and keeps two stacks, one of panels brought in and one of
 * panels sent out, so that a single return call can undo the last step on both. A push stores at
 * the current index and then raises it; the return lowers the index first and empties that slot.
 * Tips run apart from the stacks on their own sequence.
 */
#include "game/quiz/MenuManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

MenuManager* MenuManager::Instance() {
    if (MenuManager* kept = _instance.Get(); kept && !kept->IsDestroying()) return kept;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    _instance = engine ? engine->FindObjectOfType<MenuManager>(true) : nullptr;
    return _instance.Get();
}

void MenuManager::ShowInterfaceOnClick(engine::CanvasGroup* g) {
    if (inIndex >= STACK_SIZE || outIndex >= STACK_SIZE) {
        engine::LogError("MenuManager: panel stack full, {} shown without an entry",
                         g ? g->Name() : "(none)");
        InterfaceIn(g);
        return;
    }
    inCanvasGroup[static_cast<size_t>(inIndex++)] = g;
    // The null entry keeps both indices in step: from 0 and 0 they go to 1 and 1, and the matching
    // return takes both back to 0 with no panel to fade in.
    outCanvasGroup[static_cast<size_t>(outIndex++)] = nullptr;
    InterfaceIn(g);
}

void MenuManager::InterfaceInOnClick(engine::CanvasGroup* g) {
    if (inIndex < STACK_SIZE) inCanvasGroup[static_cast<size_t>(inIndex++)] = g;
    InterfaceIn(g);
}

void MenuManager::InterfaceOutOnClick(engine::CanvasGroup* g) {
    if (outIndex < STACK_SIZE) outCanvasGroup[static_cast<size_t>(outIndex++)] = g;
    InterfaceOut(g);
}

void MenuManager::ReturnButtonOnclick() {
    if (inIndex < 1) return;
    --inIndex;
    InterfaceOut(inCanvasGroup[static_cast<size_t>(inIndex)].Get());
    inCanvasGroup[static_cast<size_t>(inIndex)] = nullptr;
    // With the "out" side already empty only the "in" side moves.
    if (outIndex < 1) return;
    --outIndex;
    engine::Ref<engine::CanvasGroup> back = outCanvasGroup[static_cast<size_t>(outIndex)];
    outCanvasGroup[static_cast<size_t>(outIndex)] = nullptr;
    if (back) InterfaceIn(back.Get());
}

void MenuManager::ShowTips(const std::string& text) {
    sequence.Kill();
    if (tipsText) tipsText->SetText(text);
    engine::CanvasGroup* group = tipsCanvasGroup.Get();
    if (!group) return;
    engine::TweenManager& tweens = GetEngine().Tweens();
    tweens.Kill(group);
    sequence = tweens.NewSequence();
    // The tip is fully visible at 0.3 seconds, starts to fade at 1.0 and is gone at 1.5.
    sequence.Append(engine::DOFade(*group, 1.0f, TIP_IN_SECONDS))
        .Insert(TIP_OUT_AT, engine::DOFade(*group, 0.0f, TIP_OUT_SECONDS))
        .SetTarget(this);
}

void MenuManager::InterfaceIn(engine::CanvasGroup* g) {
    if (!g) return;
    // A fade still running on this panel would pull its alpha against the new one.
    engine::Engine::Current().Tweens().Kill(g);
    g->interactable = true;
    g->blocksRaycasts = true;
    engine::DOFade(*g, 1.0f, FADE_SECONDS);
}

void MenuManager::InterfaceOut(engine::CanvasGroup* g) {
    if (!g) return;
    engine::Engine::Current().Tweens().Kill(g);
    // Input goes off before the fade, so the panel takes no taps during its last 0.2 seconds.
    g->interactable = false;
    g->blocksRaycasts = false;
    engine::DOFade(*g, 0.0f, FADE_SECONDS);
}

void MenuManager::OnDestroy() {
    sequence.Kill();
    if (_instance.Get() == this) _instance.Reset();
}
