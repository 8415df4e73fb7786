/*
 * Builds the one shared ad canvas on demand and hands out its holders by kind. GetNativeUI and
 * Create both go through inst(), which returns the live root or loads the template, instantiates
 * it and runs Init. Init sets up the canvas and fills adDic from the direct children, and lookups
 * then read that map. ResetInstance drops the stored reference, so the next inst() builds a new
 * root.
 */
#include "game/ads/UGUINativeAdRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ads/AdManager.h"
#include "game/ads/UGUINativeAdUI.h"
#include "game/launch/SingletonRegistry.h"

namespace {

engine::Ref<UGUINativeAdRoot>& Live() {
    static engine::Ref<UGUINativeAdRoot> live;
    return live;
}

// Gives null when there is no engine, no resources, no template or no root component. Nothing is
// remembered about a failure, so the next inst() tries again.
UGUINativeAdRoot* Instantiate() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    engine::Resources* resources = engine::Resources::Current();
    if (!engine || !resources) return nullptr;
    auto layout = resources->Load<engine::Template>(UGUINativeAdRoot::TEMPLATE_PATH);
    if (!layout) return nullptr;
    auto made = layout->Instantiate(nullptr, *resources);
    if (!made) {
        engine::LogError("{}: {}", UGUINativeAdRoot::TEMPLATE_PATH, made.ErrorMessage());
        return nullptr;
    }
    engine::GameObject* object = made.Value();
    engine->Scenes().DontDestroyOnLoad(object);
    auto* root = object->GetComponent<UGUINativeAdRoot>();
    if (!root) engine::LogError("{}: the root has no UGUINativeAdRoot", UGUINativeAdRoot::TEMPLATE_PATH);
    return root;
}

}  // namespace

UGUINativeAdRoot* UGUINativeAdRoot::inst() {
    if (UGUINativeAdRoot* live = Live().Get()) return live;
    // The static initialiser runs once per process, so roots made after a reset do not register
    // the callback a second time.
    static const bool registered = (singleton_registry::Register(&UGUINativeAdRoot::ResetInstance), true);
    (void)registered;
    UGUINativeAdRoot* made = Instantiate();
    if (!made) return nullptr;
    // Stored before Init runs, so a call to inst() from within Init finds this root instead of
    // instantiating another.
    Live() = made;
    made->Init();
    return made;
}

void UGUINativeAdRoot::ResetInstance() {
    Live().Reset();
}

UGUINativeAdUI* UGUINativeAdRoot::GetNativeUI(NativeAdType adType) {
    UGUINativeAdRoot* root = inst();
    if (!root) return nullptr;
    const auto found = root->adDic.find(adType);
    return found == root->adDic.end() ? nullptr : found->second.Get();
}

UGUINativeAdUI* UGUINativeAdRoot::Create(UI::BaseView*, engine::GameObject*, NativeAdType nativeAdType) {
    if (nativeAdType == NativeAdType::None) return nullptr;
    return GetNativeUI(nativeAdType);
}

void UGUINativeAdRoot::Init() {
    if (isInit) return;
    isInit = true;
    adDic.clear();
    canvasScaler = GetComponent<engine::CanvasScaler>();
    engine::GameObject& object = GetGameObject();
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (!canvas) canvas = object.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = AdManager::GetSingleton().UiCamera();
    canvas->sortingLayerName = "ForwardUI";
    canvas->sortingOrder = SORTING_ORDER;
    canvas->overrideSorting = true;
    // Only direct children are looked at; one without a holder component is skipped, and if two
    // share a kind the later one replaces the earlier.
    for (const auto& child : object.Children()) {
        UGUINativeAdUI* holder = child->GetComponent<UGUINativeAdUI>();
        if (!holder) continue;
        if (holder->nativeAdType == NativeAdType::None)
            engine::LogError(" native ad type failed {}", child->Name());
        adDic[holder->nativeAdType] = holder;
    }
}
