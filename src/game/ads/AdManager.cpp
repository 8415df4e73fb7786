/*
 * Gives the ad units access to the plug-in bridge and converts a holder's root into the rectangle
 * an ad has to cover. Bridge reports an unusable engine by throwing, so callers need a guard, as
 * Init has. The geometry path goes from canvas units through the display to screen points with y
 * up, and ends in pixels with y down.
 */
#include "game/ads/AdManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGeometry.h"
#include "game/ads/MopubWrapper.h"
#include "game/ads/UGUINativeAdUI.h"

void AdManager::Init() {
    try {
        Bridge().Init();
    } catch (const std::exception& e) {
        engine::LogDebug("AdManager Init error: {}", e.what());
    }
    // Set after a failure too: it tells that Init has run, not that the bridge works.
    isInited = true;
}

engine::Camera* AdManager::UiCamera() {
    // The handle empties when the camera is destroyed, so the next call searches the scenes again.
    if (engine::Camera* kept = uiCamera.Get()) return kept;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    uiCamera = engine::Camera::FindUiCamera(engine->Scenes());
    return uiCamera.Get();
}

MopubWrapper& AdManager::Bridge() {
    // A bridge made while the engine shuts down would be an object nobody frees.
    if (engine::Engine* engine = engine::Engine::CurrentOrNull(); engine && engine->IsShutDown())
        throw std::logic_error("the engine is shutting down: no ad calls");
    MopubWrapper* bridge = MopubWrapper::GetSingleton();
    if (!bridge) throw std::logic_error("no engine runs: the ad bridge cannot be made");
    return *bridge;
}

engine::Vector2 AdManager::GetLeftTopPos(engine::Camera* cam, const engine::GameObject& item,
                                         engine::Vector2 scale) {
    // Canvases map to the screen without the camera's help in this engine (a camera only culls
    // and orders), so the camera is not needed for the conversion.
    (void)cam;
    engine::ObjectGeometry geometry;
    // Without geometry the corner is the screen origin.
    if (!engine::ComputeGeometry(item, geometry)) return {};
    const engine::RectTransform& rt = item.rectTransform;
    const engine::Rect& rect = geometry.rect;
    // The pivot is a fraction of the rectangle; scaling happens around it, so its position is the
    // fixed point from which the corner is measured.
    const engine::Vector2 pivotInCanvas{rect.x + rt.pivot.x * rect.width, rect.y + rt.pivot.y * rect.height};
    const engine::Vector2 display = geometry.toScreen.Apply(pivotInCanvas);
    const engine::Vector2 p = engine::DisplayToScreenPoint(display.x, display.y);  // y up
    float left = p.x;
    if (rt.pivot.x != 0.0f) left -= rt.pivot.x * rect.width * scale.x;
    const float topFromPivot = (1.0f - rt.pivot.y) * rect.height;
    const float top = p.y + scale.y * topFromPivot;
    // Flips y. On a screen 1920 high, a 200 by 100 item at scale 1 with a central pivot at (540,
    // 960) has its left edge at 440 and its top at 1010, which gives (440, 910).
    return {left, static_cast<float>(engine::Screen::Height()) - top};
}

AdRect AdManager::ScreenRectOf(UGUINativeAdUI& holder) {
    // Has to come before root and scale are read, so that the holder is set up first.
    holder.InitAd();
    engine::GameObject* root = holder.root.Get();
    // A holder without a root gives an empty rectangle.
    if (!root) return {};
    const engine::Vector2 corner = GetLeftTopPos(GetSingleton().UiCamera(), *root, holder.scale);
    const engine::Rect rect = holder.RootRect();
    return AdRect{corner.x, corner.y, rect.width * holder.scale.x, rect.height * holder.scale.y};
}
