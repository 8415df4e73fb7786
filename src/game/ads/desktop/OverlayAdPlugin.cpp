/*
 * Simulates an ad network by pairing delayed loads with pages and boxes on OverlayAdCanvas. A load
 * sets its format's flag after LOAD_SECONDS and posts the load message; a show checks that flag,
 * draws, and posts an impression, or posts a failure. Interstitials and rewarded videos use up
 * their flag when shown, a native card when hidden, while a banner's flag stays set. The splash ad
 * needs no load. Results reach the game as posted messages, apart from the loaded queries, which
 * read the flags directly.
 */
#include "game/ads/desktop/OverlayAdPlugin.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/ads/desktop/DesktopAdMessages.h"
#include "game/ads/desktop/OverlayAdCanvas.h"
#include "game/util/GameUtil.h"

// One flag per format, not per unit key: once any banner unit has loaded, a show with a different
// banner key passes too.
struct OverlayAdPlugin::Loaded {
    bool interstitial = false;
    bool reward = false;
    bool banner = false;
    bool nativeCard = false;
};

namespace {

// Each format has one fixed box id, so showing it again replaces its earlier box, whatever the
// key.
const char* BANNER_BOX = "banner";
const char* NATIVE_BOX = "native";

void Fail(const char* method, const std::string& key) {
    DesktopAdMessages::Post(method, DesktopAdMessages::Failure(key, OverlayAdPlugin::NOT_LOADED));
}

}  // namespace

OverlayAdPlugin::OverlayAdPlugin() : _loaded(std::make_shared<Loaded>()) {}
OverlayAdPlugin::~OverlayAdPlugin() = default;

// Shared by the four formats: the member pointer picks the flag, so &Loaded::reward makes the
// timer set only the reward flag. With no engine there is no scheduler, and the load gets no
// answer.
void OverlayAdPlugin::LoadLater(bool Loaded::*flag, const char* method, const std::string& key) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    // The timer holds only a weak reference, so it doesn't keep the state alive once the plug-in
    // is destroyed.
    std::weak_ptr<Loaded> state = _loaded;
    engine->GetScheduler().After(
        LOAD_SECONDS,
        [state, flag, method, key] {
            // Fails when the plug-in went away during the delay; then neither the flag nor the
            // message is produced.
            const auto loaded = state.lock();
            if (!loaded) return;
            (*loaded).*flag = true;
            // Posted after the flag is set, so a receiver that shows the ad straight away finds it
            // loaded.
            DesktopAdMessages::Post(method, DesktopAdMessages::UnitOnly(key));
        },
        nullptr, engine::TimeKind::Real);
}

// Needs no key and reports success without a delay; the value is the text "true", not a JSON
// boolean.
void OverlayAdPlugin::Init(const std::string&) {
    DesktopAdMessages::Post("OnInitFinish", "{\"success\":\"true\"}");
}

void OverlayAdPlugin::ShowSplashAD(const std::string& key) {
    OverlayAdCanvas* canvas = OverlayAdCanvas::Get();
    if (!canvas) return Fail("OnSplashFail", key);
    DesktopAdMessages::Post("OnSplashImpression", DesktopAdMessages::Impression(key));
    // The completed argument is ignored: running out and closing early both report the same close
    // message.
    canvas->ShowPage("开屏广告（模拟）", SPLASH_SECONDS, [key](bool) {
        DesktopAdMessages::Post("OnSplashClose", DesktopAdMessages::UnitOnly(key));
    });
}

// ---- interstitial ------------------------------------------------------------------------------

void OverlayAdPlugin::LoadInterstitial(const std::string& key) {
    LoadLater(&Loaded::interstitial, "OnInterstitialLoad", key);
}

// Fails when nothing is loaded or no engine runs to hold the canvas; in both cases the flag keeps
// its value.
void OverlayAdPlugin::ShowInterstitial(const std::string& key) {
    OverlayAdCanvas* canvas = OverlayAdCanvas::Get();
    if (!_loaded->interstitial || !canvas) return Fail("OnInterstitialFail", key);
    // Cleared before the page opens, so a second show fails until another load has finished.
    _loaded->interstitial = false;
    DesktopAdMessages::Post("OnInterstitialImpression", DesktopAdMessages::Impression(key));
    canvas->ShowPage("插屏广告（模拟）", INTERSTITIAL_SECONDS, [key](bool) {
        DesktopAdMessages::Post("OnInterstitialClose", DesktopAdMessages::Impression(key));
    });
}

bool OverlayAdPlugin::IsInterstitialLoaded(const std::string&) {
    return _loaded->interstitial;
}

// ---- rewarded video ----------------------------------------------------------------------------

void OverlayAdPlugin::LoadRewardVideo(const std::string& key) {
    LoadLater(&Loaded::reward, "OnRewardAdLoad", key);
}

// Works like ShowInterstitial, but the close message depends on how the page ended. Left alone for
// 5 seconds it reports "isRewarded" "true"; closed after 2, or replaced by another page, it
// reports "false".
void OverlayAdPlugin::ShowRewardVideo(const std::string& key) {
    OverlayAdCanvas* canvas = OverlayAdCanvas::Get();
    if (!_loaded->reward || !canvas) return Fail("OnRewardAdFail", key);
    _loaded->reward = false;
    DesktopAdMessages::Post("OnRewardAdImpression", DesktopAdMessages::Impression(key));
    canvas->ShowPage("激励视频（模拟）", REWARD_SECONDS, [key](bool completed) {
        // Closed before the time was up: no reward, as a real network reports it.
        DesktopAdMessages::Post(
            "OnRewardAdClose",
            GameUtil::ConvertKeyValue2Json({"unitId", key, "isRewarded", completed ? "true" : "false"}));
    });
}

bool OverlayAdPlugin::IsRewardVideoLoaded(const std::string&) {
    return _loaded->reward;
}

// ---- banner ------------------------------------------------------------------------------------

void OverlayAdPlugin::LoadBanner(const std::string& key) {
    LoadLater(&Loaded::banner, "OnBannerLoad", key);
}

// Leaves the flag set, so after one load the banner can be hidden and shown again, or moved to a
// new rectangle, without loading anew.
void OverlayAdPlugin::ShowBanner(const std::string& key, const AdRect& rect) {
    OverlayAdCanvas* canvas = OverlayAdCanvas::Get();
    if (!_loaded->banner || !canvas) return Fail("OnBannerFail", key);
    canvas->ShowBox(BANNER_BOX, rect, "横幅广告（模拟）");
    DesktopAdMessages::Post("OnBannerImpression", DesktopAdMessages::Impression(key));
}

bool OverlayAdPlugin::IsBannerLoaded(const std::string&) {
    return _loaded->banner;
}

// Removes the box only: no message is posted and the banner still counts as loaded.
void OverlayAdPlugin::HideBanner(const std::string&) {
    if (OverlayAdCanvas* canvas = OverlayAdCanvas::Get()) canvas->HideBox(BANNER_BOX);
}

// ---- native card -------------------------------------------------------------------------------

void OverlayAdPlugin::LoadNativeCard(const std::string& key, int, int) {
    LoadLater(&Loaded::nativeCard, "onNativeLoad", key);
}

void OverlayAdPlugin::ShowNativeCard(const std::string& key, const AdRect& rect) {
    OverlayAdCanvas* canvas = OverlayAdCanvas::Get();
    if (!_loaded->nativeCard || !canvas) return Fail("onNativeFail", key);
    canvas->ShowBox(NATIVE_BOX, rect, "原生广告（模拟）");
    DesktopAdMessages::Post("onNativeImpression", DesktopAdMessages::Impression(key));
}

bool OverlayAdPlugin::IsNativeCardLoaded(const std::string&) {
    return _loaded->nativeCard;
}

void OverlayAdPlugin::HideNativeCard(const std::string& key) {
    OverlayAdCanvas* canvas = OverlayAdCanvas::Get();
    // With no card on screen nothing is posted, and a card that is loaded but not yet shown stays
    // available.
    if (!canvas || !canvas->HasBox(NATIVE_BOX)) return;
    canvas->HideBox(NATIVE_BOX);
    // A card is used up once shown: the game loads the next one.
    _loaded->nativeCard = false;
    DesktopAdMessages::Post("onNativeClose", DesktopAdMessages::UnitOnly(key));
}
