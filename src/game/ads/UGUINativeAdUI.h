#pragma once
// A native-ad holder: one reserved screen area on the shared native-ad canvas ("Prefabs/NativeAd")
// over which the plug-in draws a banner or a native card. Views show it while they are entered
// and hide it when they leave (BaseView::ShowNaitve / HideNative). While the slot is wanted and no
// ad is up it shows its placeholder and asks again about once a second.
//
// Layout is computed once (InitAd): the holder is scaled from the 1080 × 1920 reference to the
// screen, and rootSize / viewRect give the area in screen pixels.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "game/ads/NativeAdType.h"

namespace UI {
class BaseView;
class SafeArea;
}  // namespace UI

class UGUINativeAdUI : public engine::Behaviour {
public:
    static constexpr float IntervalCheckTime = 1.0f;  // seconds between retries of a wanted slot

    // ---- set in the template -------------------------------------------------------------------
    engine::Ref<engine::GameObject> adbgRoot;     // background shown while the slot is in use
    engine::Ref<engine::GameObject> unReadyView;  // placeholder while wanted and no ad is up
    engine::Ref<engine::GameObject> bg;           // frame shown while an ad is up
    engine::Ref<engine::GameObject> root;         // the area the ad must cover
    // Parts of the card layout; the plug-in draws the card, so they are carried, not read.
    engine::Ref<engine::GameObject> icon, btn, desc, title, img;
    engine::Color btnBgColor = engine::Color::White();
    engine::Color titleColor = engine::Color::White();
    engine::Color descTextColor = engine::Color::White();
    engine::Color imgBgColor = engine::Color::White();
    engine::Color bgColor = engine::Color::White();
    NativeAdType nativeAdType = NativeAdType::None;
    bool isExitAd = false;    // carried, not read
    bool isFreeHint = false;  // carried, not read
    engine::Vector2 rootPos;  // position of the area, reference pixels from the top-left

    // ---- state -----------------------------------------------------------------------------------
    bool isShow = false;                 // an ad is up over the slot
    float time = 0.0f;                   // countdown to the next retry, seconds
    std::string source;                  // source text of the slot's ads (the owning view's)
    bool IsCheck = false;                // retry while no ad is up
    engine::Ref<UI::SafeArea> safeArea;  // the owning view's, lifted while a banner is up
    bool isInitAd = false;               // layout computed
    engine::Vector2 scale{1.0f, 1.0f};   // UI-to-screen scale of the slot
    engine::Vector2 rootSize;            // scaled size of the area, screen pixels
    float height = 0.0f;                 // unscaled height of the area, canvas units
    engine::Rect viewRect;               // rootPos and rootSize
    bool active = false;                 // the owning view wants the slot

    // Computes the layout once (see the class comment).
    void InitAd();
    // Called by the views' enter and exit steps.
    void Show(UI::BaseView* baseView);
    void Hide(UI::BaseView* baseView, bool needUnReady);
    // Takes the view's safe-area widget and source (when a view is given), then the one-argument
    // form. `source` is only logged: the view's own source is used.
    void SetAvaiable(bool value, bool isCheck, UI::BaseView* baseView, const std::string& source);
    void SetAvaiable(bool value);
    // Shows or hides the ad through the policy; returns whether an ad is now up.
    bool SetAdAvaiable(bool value);
    bool IsAdAvaiable();

    // The rectangle of `root` in its parent's space, canvas units (its size when not on a canvas).
    engine::Rect RootRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
};
