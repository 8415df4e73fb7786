/*
 * Holds what the views of the stack have in common. Awake runs OnInit once to wire the buttons and
 * look up the native-ad holders; after that ContextManager drives the view, setting mContext
 * before its lifecycle calls. The close and mask buttons lead back through UIPopSelf to
 * ContextManager::Pop, which in turn asks for OnExit.
 */
#include "game/ui/BaseView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/ads/UGUINativeAdRoot.h"
#include "game/ads/UGUINativeAdUI.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/ui/ContextManager.h"

namespace UI {

void BaseView::Awake() {
    // OnInit adds listeners, so a second run would close and report twice per click.
    if (_initialised) return;
    _initialised = true;
    OnInit();
}

void BaseView::OnInit() {
    if (engine::Button* mask = mMaskBtn.Get()) mask->onClick.AddListener([this] { OnMaskOrCloseClick(); });
    if (engine::Button* close = mCloseBtn.Get()) close->onClick.AddListener([this] { OnMaskOrCloseClick(); });

    source = GetGameObject().Name();
    // 7 is the length of "(Clone)": "ShopView(Clone)" becomes "ShopView".
    if (const size_t clone = source.find("(Clone)"); clone != std::string::npos) source.erase(clone, 7);
    safeArea = GetComponentInChildren<SafeArea>(true);

    std::vector<engine::Button*> buttons;
    // Searched once, here: a button made later by Instantiate is not in btns and gets no click
    // analytics from this loop.
    GetGameObject().GetComponentsInChildren<engine::Button>(buttons, true);
    btns.clear();
    for (engine::Button* button : buttons) {
        btns.emplace_back(button);
        // The callback tests these references before use, since either object may be gone by the
        // time it runs.
        engine::Ref<engine::GameObject> buttonObject(&button->GetGameObject());
        engine::Ref<engine::GameObject> viewObject(&GetGameObject());
        button->onClick.AddListener([viewObject, buttonObject] {
            if (!viewObject || !buttonObject) return;
            SendAnalytics("Button_Click", {"Page", viewObject->Name(), "source", buttonObject->Name()});
        });
    }

    if (!adParent) adParent = &GetGameObject();
    for (NativeAdType kind : nativeAdTypes) {
        // Every view shares the one holder of a kind on the native-ad canvas.
        if (UGUINativeAdUI* holder = UGUINativeAdRoot::Create(this, adParent.Get(), kind))
            nativeAdUIs[kind] = holder;
    }
}

void BaseView::OnMaskOrCloseClick() {
    UIPopSelf();
}

void BaseView::OnEnter(const ContextPtr&) {
    for (auto& [kind, holder] : nativeAdUIs) {
        if (UGUINativeAdUI* shown = holder.Get()) shown->Show(this);
    }
}

void BaseView::OnExit(const ContextPtr&) {
    for (auto& [kind, holder] : nativeAdUIs) {
        if (UGUINativeAdUI* hidden = holder.Get()) hidden->Hide(this, false);
    }
}

// Empty, so pausing does not hide the native ads that OnEnter showed.
void BaseView::OnPause(const ContextPtr&) {}
void BaseView::OnResume(const ContextPtr&) {}

void BaseView::UIPopSelf(const UIType& type) {
    SetActive(false);
    ContextManager::Instance().Pop(type, true);
}

void BaseView::UIPopSelf() {
    UIPopSelf(true);
}

// The close and mask buttons end up here. Unlike the overload taking a type, this one leaves the
// object active, so hiding is up to the exit handling. Before the stack has first set mContext it
// does nothing.
void BaseView::UIPopSelf(bool needResume) {
    if (!mContext) return;
    ContextManager::Instance().Pop(mContext->ViewType, needResume);
}

void BaseView::SetActive(bool active) {
    engine::GameObject& object = GetGameObject();
    if (object.ActiveSelf() != active) object.SetActive(active);
}

void BaseView::ShowNaitve(NativeAdType kind) {
    auto it = nativeAdUIs.find(kind);
    if (it == nativeAdUIs.end()) return;
    if (UGUINativeAdUI* holder = it->second.Get()) holder->Show(this);
}

void BaseView::HideNative(NativeAdType kind, bool needUnReady) {
    auto it = nativeAdUIs.find(kind);
    if (it == nativeAdUIs.end()) return;
    if (UGUINativeAdUI* holder = it->second.Get()) holder->Hide(this, needUnReady);
}

engine::GameObject* BaseView::Instantiate(const engine::TemplatePtr& layout, engine::GameObject* parent) {
    // Each failure returns null, so callers must test the result; only a failed copy is logged.
    if (!layout) return nullptr;
    engine::Resources* resources = engine::Resources::Current();
    if (!resources) return nullptr;
    auto made = layout->Instantiate(parent, *resources);
    if (!made) {
        engine::LogError("{}", made.ErrorMessage());
        return nullptr;
    }
    mCaches.emplace_back(made.Value());
    return made.Value();
}

void BaseView::SendAnalytics(std::string_view name, std::initializer_list<AnalyticsValue> args) {
    AnalyticsTool::inst().EventBuild(name, args);
}

}  // namespace UI
