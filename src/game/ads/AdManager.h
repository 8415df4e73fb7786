#pragma once
// The ad units below the policy facade (AdTool): one per ad format, plus the bookkeeping that
// reports every ad step to analytics. Each unit turns load, show and hide calls into bridge calls
// (MopubWrapper), receives the bridge's callbacks, reports them, announces ad state on the
// message bus and calls the facade's handlers back through the main-thread queue, at the next
// frame, never inside the bridge callback.
//
// The units are declared here and defined in AdManager<Unit>.h:
//   AdManager::Common       analytics and timing of every unit      AdManagerCommon.h
//   AdManager::Splash       splash ad                                AdManagerSplash.h
//   AdManager::Interstitial interstitial                             AdManagerInterstitial.h
//   AdManager::Reward       rewarded video                           AdManagerReward.h
//   AdManager::Banner       banner over a native-ad holder           AdManagerBanner.h
//   AdManager::Native       native card over a native-ad holder      AdManagerNative.h
//
// Every unit and the manager are made on first use and kept for the run (slots emptied only by
// singleton_registry::ResetAll, for tests).
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/ads/AdRect.h"
#include "game/launch/Singleton.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class MopubWrapper;
class UGUINativeAdUI;

class AdManager : public Singleton<AdManager> {
public:
    class Common;
    class Splash;
    class Interstitial;
    class Reward;
    class Banner;
    class Native;

    bool isInited = false;
    engine::Ref<engine::Camera> uiCamera;  // found on first need (tag "uiCamera"), then kept

    // Starts the bridge; a failure of the plug-in is logged.
    void Init();
    // The camera that draws the game's UI, or null when the scenes have none.
    engine::Camera* UiCamera();

    // The top-left corner of `item` scaled by `scale`, in pixels from the top-left of the screen.
    static engine::Vector2 GetLeftTopPos(engine::Camera* cam, const engine::GameObject& item,
                                         engine::Vector2 scale);
    // The screen rectangle a holder's ad must cover: the top-left corner of its root and the
    // root's size times the holder's scale.
    static AdRect ScreenRectOf(UGUINativeAdUI& holder);

    // The bridge, made on first use; throws std::logic_error when no engine runs (the callers'
    // guards log it like any failure of the plug-in).
    static MopubWrapper& Bridge();

private:
    friend class Singleton<AdManager>;
    AdManager() = default;
};
