/*
 * Turns catalogue entries into view objects and keeps them stacked. A fetch goes from GetSingleUI,
 * through the template cache or an asynchronous load, to MakeObject, which reuses the live object
 * or instantiates one under CanvasRoot; with refreshLayer, RefreshCanvas then moves it to the top
 * and ResortViews renumbers the stack. Both maps are keyed by the address of the UIType, so
 * callers must pass the catalogue entry itself. The canvas root, camera and views are held as Refs
 * and checked before reuse, so one lost with its scene is looked up or made again.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/Res.h"
#include "game/launch/HUIEventManager.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/ui/BaseAutoLayer.h"
#include "game/ui/ViewAudio.h"

namespace UI {

namespace {

// Searches depth first, testing an object before its children, so the first match in sibling order
// wins. An object already being destroyed is no match, which keeps CanvasRoot from adopting a root
// that is about to vanish.
engine::GameObject* FindByName(engine::GameObject& object, std::string_view name) {
    if (object.Name() == name && !object.IsDestroying()) return &object;
    for (const auto& child : object.Children()) {
        if (engine::GameObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* FindInScenes(engine::SceneManager& scenes, std::string_view name) {
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        engine::Scene* scene = scenes.GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) continue;
        for (const auto& root : scene->RootGameObjects()) {
            if (engine::GameObject* found = FindByName(*root, name)) return found;
        }
    }
    // The persistent scene comes last, so a root placed in a loaded scene wins over one that
    // CanvasRoot made earlier and kept across scene changes.
    for (const auto& root : scenes.PersistentScene().RootGameObjects()) {
        if (engine::GameObject* found = FindByName(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace

UIManager::UIManager() : LAYER_FORWARD_UI_INDEX(engine::Layer::NameToLayer(LAYER_FORWARD_UI)) {}

engine::Camera* UIManager::UiCamera() {
    if (engine::Camera* kept = _uiCamera.Get(); kept && !kept->IsDestroying()) return kept;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    _uiCamera = engine ? engine::Camera::FindUiCamera(engine->Scenes()) : nullptr;
    // Sent after _uiCamera is stored, so a listener that asks for the camera gets the one just
    // found. It is sent even when the look-up found nothing, and again on each call until a camera
    // turns up.
    Message::Send(MsgType::UI_CHANGE_CAMREA);
    return _uiCamera.Get();
}

engine::GameObject* UIManager::CanvasRoot() {
    if (engine::GameObject* kept = _canvas.Get(); kept && !kept->IsDestroying()) return kept;
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* root = FindInScenes(engine.Scenes(), CANVAS_ROOT_NAME);
    if (!root) {
        // Views then live across scene changes, as a launch without a view scene needs.
        root = engine::GameObject::Create(CANVAS_ROOT_NAME);
        root->rectTransform.StretchToParent();
        engine.Scenes().DontDestroyOnLoad(root);
        engine::LogInfo("UIManager: no \"{}\" in the scene, made one", CANVAS_ROOT_NAME);
    }
    // Whatever the designer left under the root is not a view of this stack.
    for (const auto& child : root->Children())
        engine::Destroy(child.get());
    _canvas = root;
    // Views made under a former root no longer count, so the next fetch builds new ones. _Assets
    // stays, which spares them a second load.
    _UIDict.clear();
    return root;
}

engine::GameObject* UIManager::GetLiveUI(const UIType& type) const {
    auto it = _UIDict.find(&type);
    if (it == _UIDict.end()) return nullptr;
    engine::GameObject* object = it->second.Get();
    return object && !object->IsDestroying() ? object : nullptr;
}

void UIManager::GetSingleUI(const UIType& type, ViewCallback onComplete, bool refreshLayer) {
    if (auto it = _Assets.find(&type); it != _Assets.end()) {
        engine::GameObject* object = MakeObject(type, it->second, refreshLayer);
        if (onComplete) onComplete(object);
        return;
    }
    // The callback keeps the entry's address, not a copy: UIType cannot be copied, and the address
    // is the key of both maps.
    const UIType* entry = &type;
    Res::GetSingleton()->LoadAsync<engine::Template>(
        type.Path, LoadType::OBJECT_TEMPLATE,
        [entry, onComplete, refreshLayer](engine::TemplatePtr layout) {
            engine::GameObject* object = nullptr;
            if (layout) {
                object = Instance().MakeObject(*entry, layout, refreshLayer);
            } else {
                engine::LogError("UIManager: no template at {}", entry->Path);
            }
            if (onComplete) onComplete(object);
        },
        Res::GROUP_COMMON);
}

engine::GameObject* UIManager::MakeObject(const UIType& type, const engine::TemplatePtr& layout,
                                          bool refreshLayer) {
    // Looked up again here because two fetches of one entry can both start loading before either
    // ends. The first to finish makes the object; the second finds it live and hands out the same
    // one.
    engine::GameObject* object = GetLiveUI(type);
    if (!object) {
        // emplace leaves a template that is already cached in place, so this changes nothing when
        // the call came from the cached path.
        _Assets.emplace(&type, layout);
        object = Res::GetSingleton()->Instantiate(layout, CanvasRoot());
        if (!object) return nullptr;
        object->SetName(type.Name);
        // Must follow the CanvasRoot() call above: that call may have just adopted a new root and
        // cleared _UIDict, which would have dropped an entry written earlier.
        _UIDict[&type] = object;
    } else {
        AddButtonAudio(*object);
    }
    if (refreshLayer) RefreshCanvas(type, *object);
    return object;
}

void UIManager::AddButtonAudio(engine::GameObject& view) {
    ViewAudio::GiveButtonsClickSound(view);
}

// Runs for new and reused views alike, so each component is added only if the view lacks it, while
// the settings are written afresh every time.
void UIManager::RefreshCanvas(const UIType& type, engine::GameObject& view) {
    engine::GameObject* root = CanvasRoot();
    auto* canvas = view.GetComponent<engine::Canvas>();
    if (!canvas) canvas = view.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = LAYER_FORWARD_UI;
    if (!view.GetComponent<engine::GraphicRaycaster>()) view.AddComponent<engine::GraphicRaycaster>();
    view.SetLayerRecursively(LAYER_FORWARD_UI_INDEX);

    // Sibling order decides the sorting order, so this move has to come before ResortViews for the
    // view to end up on top.
    view.SetAsLastSibling();
    if (type.canvansConfig.cameraType == CameraType::Overlay) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        canvas->worldCamera = nullptr;
    } else {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = UiCamera();
    }
    // Provisional: ResortViews below overwrites it with a number that leaves out children being
    // destroyed. With three children, one of them on its way out, this gives 300 and the final
    // order is 200.
    canvas->sortingOrder = root->ChildCount() * 100;
    auto* scaler = view.GetComponent<engine::CanvasScaler>();
    if (!scaler) scaler = view.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->screenMatchMode = type.canvansConfig.screenMatchMode;
    scaler->matchWidthOrHeight = type.canvansConfig.matchWidthOrHeight;

    ResortViews();

    stUIEventParams params;
    // Passes a pointer into the catalogue entry, which lives as long as the program, so the event
    // carries no copy of the configuration.
    params.cutoutConfig_param1 = &type.cutoutConfig;
    HUIEventManager::Instance().DispatchUIEvent(enUIEventID::UI_UPDATE_CUTOUT, params);
}

void UIManager::ResortViews() {
    engine::GameObject* root = CanvasRoot();
    std::vector<BaseAutoLayer*> layers;
    int index = 0;
    for (const auto& child : root->Children()) {
        // Skipped before index is raised, so a dying view leaves no gap: of children A, B (dying)
        // and C, A gets 100 and C gets 200.
        if (child->IsDestroying()) continue;
        const int order = index * 100 + 100;
        ++index;
        if (auto* canvas = child->GetComponent<engine::Canvas>()) canvas->sortingOrder = order;
        layers.clear();
        child->GetComponentsInChildren<BaseAutoLayer>(layers, true);
        // Layers nested in the view get the view's new order as their base, since their own orders
        // would otherwise still follow the old one.
        for (BaseAutoLayer* layer : layers)
            layer->RefreshLayer(order);
    }
}

void UIManager::DestroySingleUI(const UIType& type) {
    auto it = _UIDict.find(&type);
    if (it == _UIDict.end()) return;
    // The object may already be gone with its scene; the entry is erased either way.
    if (engine::GameObject* object = it->second.Get()) engine::Destroy(object);
    _UIDict.erase(it);
}

void UIManager::PreloadObject(const UIType& type, std::function<void()> complete) {
    if (_Assets.count(&type)) {
        if (complete) complete();
        return;
    }
    const UIType* entry = &type;
    Res::GetSingleton()->LoadAsync<engine::Template>(
        type.Path, LoadType::OBJECT_TEMPLATE,
        [entry, complete](engine::TemplatePtr layout) {
            // A failed load stores nothing yet still calls complete, so a waiting caller goes on;
            // HasTemplate tells the two outcomes apart.
            if (layout) Instance()._Assets.emplace(entry, std::move(layout));
            if (complete) complete();
        },
        Res::GROUP_COMMON);
}

engine::Task UIManager::PreLoadObject(const UIType& type) {
    // Shared between the load callback and the wait, so the flag outlives whichever of them ends
    // first. For a cached template it is already true before the wait begins.
    auto done = std::make_shared<bool>(false);
    PreloadObject(type, [done] { *done = true; });
    // A named awaitable: g++ 12 destroys the captures of a temporary one in co_await twice.
    auto loaded = engine::Until([done] { return *done; });
    co_await loaded;
}

void UIManager::SetUICameraClearFlags(engine::CameraClearFlags flags) {
    // The flags go to the present camera only and are not remembered, so a camera found later
    // keeps its own.
    if (engine::Camera* camera = UiCamera()) camera->clearFlags = flags;
}

namespace {

float CanvasScale() {
    // Every view scales against the reference layout with "expand" (the smaller factor).
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // On a 1440 x 2560 screen both factors are 1.33; on 1080 x 2400 they are 1 and 1.25, and 1 is
    // used.
    return std::min(w / 1080.0f, h / 1920.0f);
}

}  // namespace

engine::Vector2 UIManager::World2ScreenPosition(engine::Vector2 world) {
    return world * CanvasScale();
}

engine::Vector2 UIManager::Screen2WorldPosition(engine::Vector2 screen) {
    const float scale = CanvasScale();
    // A screen size of zero gives scale 0; the point is then returned unchanged instead of being
    // divided by it.
    return scale > 0.0f ? screen / scale : screen;
}

engine::Vector2 UIManager::UI2WorldPosition(engine::GameObject& view, engine::GameObject& target) {
    // Walk up from the target to the view, adding each pivot's place inside its parent.
    std::vector<engine::GameObject*> chain;
    // The view itself is left out of the chain, because the rect below already stands for it. If
    // target is the view, the chain is empty and the result is the centre of the screen in
    // reference units.
    for (engine::GameObject* node = &target; node && node != &view; node = node->Parent())
        chain.push_back(node);
    const float scale = CanvasScale();
    engine::Rect rect{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()) / scale,
                      static_cast<float>(engine::Screen::Height()) / scale};
    engine::Vector2 pivot{rect.width * 0.5f, rect.height * 0.5f};
    // Goes from the outermost node down to the target, since each rect is needed to place the next
    // one. The pivot is taken before rect is replaced, as it is measured in the parent's rect.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const engine::RectTransform& rt = (*it)->rectTransform;
        pivot = engine::ComputePivotPosition(rt, rect);
        rect = engine::ComputeChildRect(rt, rect);
    }
    return pivot;
}

std::vector<engine::Canvas*> UIManager::GetActiveView() {
    std::vector<engine::Canvas*> canvases;
    engine::GameObject* root = CanvasRoot();
    for (const auto& child : root->Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        if (auto* canvas = child->GetComponent<engine::Canvas>()) canvases.push_back(canvas);
    }
    return canvases;
}

int UIManager::GetLastLayerIndex() {
    const std::vector<engine::Canvas*> canvases = GetActiveView();
    if (canvases.empty()) return 0;
    // The last canvas is the topmost one, as ResortViews numbers by sibling order. With views at
    // 100, 200 and 300 and the last one inactive, this gives 200.
    const int order = canvases.back()->sortingOrder;
    return order <= 0 ? 100 : order;
}

void UIManager::SendAnalytics(std::string_view name, std::initializer_list<AnalyticsValue> args) {
    AnalyticsTool::inst().EventBuild(name, args);
}

}  // namespace UI
