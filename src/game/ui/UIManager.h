#pragma once
// Makes, caches and destroys the view objects of the view stack. Each catalogue entry has at most
// one live view object, made from the entry's template under the scene object named "CanvasRoot"
// the first time it is fetched and then reused; templates stay cached once loaded.
//
// Every view is its own root canvas (the canvas root is a plain object without a Canvas), so each
// view's overlay-or-camera choice and scaler count: Overlay entries draw as screen-space overlays,
// the others through the UI camera (the camera tagged "uiCamera"). Sorting orders follow the
// views' order under the canvas root: 100, 200, 300, …
//
// The scene must hold "CanvasRoot" and the UI camera when the manager is first used; whatever
// children the canvas root holds then are destroyed. Without a canvas root one is made that
// survives scene changes. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "engine/resources/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/AnalyticsValue.h"
#include "game/launch/Singleton.h"
#include "game/ui/UIType.h"

namespace UI {

class BaseView;

class UIManager : public Singleton<UIManager> {
    friend class Singleton<UIManager>;

public:
    static constexpr const char* UI_CAMERA_TAG = "uiCamera";
    static constexpr const char* CANVAS_ROOT_NAME = "CanvasRoot";
    static constexpr const char* LAYER_FORWARD_UI = "ForwardUI";
    const int LAYER_FORWARD_UI_INDEX;

    // The camera of the object tagged "uiCamera", looked up again whenever the kept one is gone;
    // each look-up sends UI_CHANGE_CAMREA. Null when the scenes hold none.
    engine::Camera* UiCamera();
    // The parent of every view (found or made on first use).
    engine::GameObject* CanvasRoot();

    using ViewCallback = std::function<void(engine::GameObject*)>;
    // Hands the entry's view object to onComplete: at once when the template is cached, else once
    // it has loaded (a later frame). With refreshLayer the object is (re)made a root canvas of its
    // entry's kind, moved to the top of the canvas root and every view re-sorted. A template that
    // is missing or cannot be built gives onComplete(null).
    void GetSingleUI(const UIType& type, ViewCallback onComplete, bool refreshLayer);
    // Destroys the entry's live object, if any, and forgets it; the template stays cached.
    void DestroySingleUI(const UIType& type);
    // Loads the entry's template into the cache if it is not there, then calls complete.
    void PreloadObject(const UIType& type, std::function<void()> complete);
    // The same as a routine to wait on.
    engine::Task PreLoadObject(const UIType& type);

    // The live view object of the entry, or null (no loading).
    engine::GameObject* GetLiveUI(const UIType& type) const;
    bool HasTemplate(const UIType& type) const { return _Assets.count(&type) != 0; }

    void SetUICameraClearFlags(engine::CameraClearFlags flags);
    // Screen pixels (origin bottom-left) of a canvas point of a view and back, through the view's
    // canvas scale.
    engine::Vector2 World2ScreenPosition(engine::Vector2 world);
    engine::Vector2 Screen2WorldPosition(engine::Vector2 screen);
    // The canvas position (reference units, origin bottom-left) of target's pivot inside view.
    engine::Vector2 UI2WorldPosition(engine::GameObject& view, engine::GameObject& target);

    // Every active view canvas under the canvas root, in sibling order.
    std::vector<engine::Canvas*> GetActiveView();
    // The sorting order of the last active view (100 when it is 0 or less; 0 when there is none).
    int GetLastLayerIndex();

    static void SendAnalytics(std::string_view name, std::initializer_list<AnalyticsValue> args);

private:
    UIManager();

    engine::GameObject* MakeObject(const UIType& type, const engine::TemplatePtr& layout, bool refreshLayer);
    void RefreshCanvas(const UIType& type, engine::GameObject& view);
    void ResortViews();
    void AddButtonAudio(engine::GameObject& view);

    std::map<const UIType*, engine::TemplatePtr> _Assets;
    std::map<const UIType*, engine::Ref<engine::GameObject>> _UIDict;
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::Camera> _uiCamera;
};

}  // namespace UI
