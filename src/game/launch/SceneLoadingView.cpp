/*
 * Shows a random hint and a progress fill while the overlay is open. OnInit reads the hint texts,
 * OnEnter subscribes to LOADING_PROCESS and starts the fill at 0, posts then move the fill, and
 * OnExit unsubscribes.
 */
#include "game/launch/SceneLoadingView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/ui/LangProxy.h"

void SceneLoadingView::OnInit() {
    UI::BaseView::OnInit();
    hintTexts = LangProxy::Instance()->getTexts(LOADING_TIPS_KEY);
}

void SceneLoadingView::OnEnter(const UI::ContextPtr& context) {
    UI::BaseView::OnEnter(context);
    SetActive(true);
    Message::AddListener(MsgType::LOADING_PROCESS, {this, &SceneLoadingView::OnLoadingProcess});
    RandomHint();
    SetProgress(0.0f);
}

void SceneLoadingView::OnExit(const UI::ContextPtr& context) {
    // Must name the same object and method as in OnEnter to match that listener; one left behind
    // would still be called after the view closes.
    Message::RemoveListener(MsgType::LOADING_PROCESS, {this, &SceneLoadingView::OnLoadingProcess});
    SetActive(false);
    UI::BaseView::OnExit(context);
}

void SceneLoadingView::RandomHint() {
    ShowHint(engine::Random::Range(0, static_cast<int>(hintIcons.size())));
}

void SceneLoadingView::ShowHint(int index) {
    const bool hasPicture = index >= 0 && index < static_cast<int>(hintIcons.size());
    // The picture count limits the texts too: with 5 pictures and 3 texts, index 4 shows its
    // picture and an empty text, while index 5 leaves the picture as it was.
    const bool hasText = hasPicture && index < static_cast<int>(hintTexts.size());
    if (hasPicture) {
        if (engine::Image* icon = hintIcon.Get()) {
            icon->sprite = hintIcons[static_cast<size_t>(index)];
            icon->SetNativeSize();
        }
    }
    if (engine::Text* text = hintTxt.Get())
        text->SetText(hasText ? hintTexts[static_cast<size_t>(index)] : std::string());
}

void SceneLoadingView::SetProgress(float value) {
    engine::LogDebug("SetLoading:{}", value);
    if (engine::Image* fill = process.Get()) fill->SetFillAmount(value);
}

void SceneLoadingView::OnLoadingProcess(const std::any& param) {
    // The pointer form of any_cast gives null for a payload that is not exactly a float, so an int
    // or an empty post is ignored instead of throwing and ending the post.
    if (const float* value = std::any_cast<float>(&param)) SetProgress(*value);
}
