/*
 * Runs one ad slot: it lays out the area, asks AdTool to show or hide the ad, and switches the
 * slot's own graphics to match the answer. Show and Hide take the four-argument SetAvaiable, which
 * stores the view's data and the retry flag and then calls the one-argument form, where the work
 * happens. Update calls that same form again while IsCheck is set and no ad is up. InitAd has to
 * come before the first request, since it supplies the height and rectangle of the slot.
 */
#include "game/ads/UGUINativeAdUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGeometry.h"
#include "game/ads/AdTool.h"
#include "game/ui/BaseView.h"
#include "game/ui/SafeArea.h"
#include "game/util/GameUtil.h"

namespace {

constexpr float REFERENCE_WIDTH = 1080.0f;
constexpr float REFERENCE_HEIGHT = 1920.0f;
// Screens at least this wide for their height are laid out like a tablet for the native card.
constexpr float TABLET_ASPECT = 0.75f;

const char* KindName(NativeAdType type) {
    switch (type) {
        case NativeAdType::None:
            return "None";
        case NativeAdType::Banner:
            return "Banner";
        case NativeAdType::LevelComplete:
            return "LevelComplete";
    }
    return "";
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// Without a root object the rectangle is empty. When the geometry cannot be computed, the size
// comes from sizeDelta and the position is zero.
engine::Rect UGUINativeAdUI::RootRect() const {
    const engine::GameObject* area = root.Get();
    if (!area) return {};
    engine::ObjectGeometry geometry;
    if (engine::ComputeGeometry(*area, geometry)) return geometry.rect;
    return {0.0f, 0.0f, area->rectTransform.sizeDelta.x, area->rectTransform.sizeDelta.y};
}

void UGUINativeAdUI::InitAd() {
    if (isInitAd) return;
    isInitAd = true;
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    const engine::Rect area = RootRect();
    height = area.height;
    // Each axis gets its own factor: a 1080 × 2400 screen gives (1, 1.25), so an area of 1000 ×
    // 300 becomes a rootSize of 1000 × 375.
    scale = {screenWidth / REFERENCE_WIDTH, screenHeight / REFERENCE_HEIGHT};
    if (nativeAdType == NativeAdType::LevelComplete && screenWidth / screenHeight >= TABLET_ASPECT)
        scale = {REFERENCE_HEIGHT / screenHeight, REFERENCE_HEIGHT / screenHeight};
    engine::RectTransform& own = GetGameObject().rectTransform;
    // Multiplies into the scale the holder already has, so a second run would scale it twice;
    // isInitAd prevents that.
    own.localScale = engine::Vector2::Scale(own.localScale, scale);
    rootSize = engine::Vector2::Scale(area.Size(), scale);
    if (nativeAdType == NativeAdType::Banner) {
        // rootPos counts downwards from the top while the anchored y grows upwards, hence the sign
        // change: (0, 1700) becomes (0, -1700).
        if (engine::GameObject* area = root.Get())
            area->rectTransform.anchoredPosition = {rootPos.x, 0.0f - rootPos.y};
    }
    viewRect = engine::Rect{rootPos.x, rootPos.y, rootSize.x, rootSize.y};
    IsCheck = false;
    SetShown(unReadyView, false);
    SetShown(adbgRoot, false);
}

void UGUINativeAdUI::Show(UI::BaseView* baseView) {
    active = true;
    SetAvaiable(true, true, baseView, "");
}

void UGUINativeAdUI::Hide(UI::BaseView* baseView, bool needUnReady) {
    active = false;
    SetAvaiable(false, false, baseView, "");
    // Has to follow SetAvaiable, which has just hidden both objects. The placeholder then stays
    // visible although no ad is wanted and no retry runs.
    if (needUnReady) {
        SetShown(unReadyView, true);
        SetShown(adbgRoot, true);
    }
}

void UGUINativeAdUI::SetAvaiable(bool value, bool isCheck, UI::BaseView* baseView,
                                 const std::string& sourceText) {
    engine::LogDebug(
        "{}", GameUtil::Format("SetAvaiable value:{0} , isCheck:{1} , view:{2} , type:{3} , source:{4}",
                               value, isCheck, baseView ? baseView->Name() : std::string(),
                               KindName(nativeAdType), sourceText));
    // Without a view, the safe area and source of the last view stay in use.
    if (baseView) {
        safeArea = baseView->safeArea;
        source = baseView->source;
    }
    IsCheck = isCheck;
    SetAvaiable(value);
}

void UGUINativeAdUI::SetAvaiable(bool value) {
    if (nativeAdType == NativeAdType::None) return;
    InitAd();
    isShow = SetAdAvaiable(value);
    if (nativeAdType == NativeAdType::Banner) {
        // A banner that is up lifts the view's bottom edge by the unscaled height; hiding it or
        // failing to show one puts the offset back to 0.
        if (UI::SafeArea* widget = safeArea.Get()) widget->SetBottomOffset(value && isShow ? height : 0.0f);
    }
    // Wanted with an ad shows background and frame, wanted without one shows background and
    // placeholder, and not wanted hides all three.
    SetShown(unReadyView, value && !isShow);
    SetShown(adbgRoot, value);
    SetShown(bg, isShow);
}

// When the slot is wanted, the result is AdTool's own answer; hiding gives false, so isShow is
// cleared on every hide.
bool UGUINativeAdUI::SetAdAvaiable(bool value) {
    AdTool& tool = AdTool::inst();
    switch (nativeAdType) {
        case NativeAdType::LevelComplete:
            if (value) return tool.ShowNativeDefault(this, source, {});
            tool.HideNativeDefault(source);
            return false;
        case NativeAdType::Banner:
            if (value) return tool.ShowBannerDefault(this, source);
            tool.HideBannerDefault(source);
            return false;
        case NativeAdType::None:
            break;
    }
    return false;
}

bool UGUINativeAdUI::IsAdAvaiable() {
    switch (nativeAdType) {
        case NativeAdType::LevelComplete:
            return AdTool::inst().IsNativeAvaiable();
        case NativeAdType::Banner:
            return AdTool::inst().IsBannerAvaiable();
        case NativeAdType::None:
            break;
    }
    return false;
}

void UGUINativeAdUI::OnEnable() {
    InitAd();
}

// At shutdown the plug-in's views go with the process; nothing is asked of the ads any more.
void UGUINativeAdUI::OnDisable() {
    // IsCheck is left as it was, so a slot that was still wanted starts asking again once its
    // updates resume.
    if (!GetEngine().IsShutDown()) SetAvaiable(false);
}

void UGUINativeAdUI::OnDestroy() {
    if (!GetEngine().IsShutDown()) SetAvaiable(false);
}

void UGUINativeAdUI::Update() {
    if (nativeAdType == NativeAdType::None || isShow || !IsCheck) return;
    time -= GetEngine().GetTime().DeltaTime();
    // time starts at 0, so the first update that counts down asks at once. After that a full
    // second is set each time and the overshoot is dropped: 0.05 left minus a 0.1 frame gives
    // -0.05, then 1.0.
    if (time < 0.0f) {
        time = IntervalCheckTime;
        SetAvaiable(true);
    }
}
