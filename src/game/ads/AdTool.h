#pragma once
// The one facade the game calls for ads. It decides whether an ad may be shown (unlock state,
// player level, time since the last interstitial, whether one is loaded), asks the ad units to
// load and show, keeps the flag that tells whether a full-screen ad is on screen, and preloads the
// next ad of a kind 0.1 seconds after one closes.
//
//   AdTool::inst().ShowIntAd(AdConfig::IntType::Type2, "TipDialog", [] { Continue(); });
//   if (!AdTool::inst().ShowVideo("BattleAdd", onReward, onClosed, {}, {}, true))
//       AdTool::inst().RequestReward("BattleAdd");
//
// Failures never reach the caller: a unit call that throws is logged and answers as if nothing
// were loaded. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "game/config/remote/AdConfig.h"
#include "game/util/Action.h"

class UGUINativeAdUI;

class AdTool {
public:
    // Preference that keeps the unlock for good (stored as a boolean).
    static constexpr std::string_view KEY_AD_UNLOCK = "app_is_ad_unlock";
    // Shown when a rewarded video is asked for before one has loaded.
    static constexpr std::string_view TIP_VIDEO_LOADING = "正在加载视频，请稍等。";
    static constexpr float TIP_VIDEO_LOADING_SECONDS = 2.0f;
    // Delay of the reload that follows every close, seconds.
    static constexpr float RELOAD_DELAY = 0.1f;

    // The one instance; made at first use with the stored unlock state.
    static AdTool& inst();

    // Shows a short tip (the view stack's by default; tests capture it).
    static std::function<void(const std::string& content, float seconds)> PushTip;

    bool isAdUnlock = false;  // banners, native cards and interstitials may be shown
    // Runs for every rewarded video watched to its reward, whatever showed it (the daily video
    // task counts these).
    static inline std::function<void()> VideoRewarded;
    bool isRewardUnlock = true;  // rewarded videos may be loaded and shown
    bool isBannerShow = false;   // a banner is currently shown by this facade
    // When the last interstitial closed, seconds of real time since app start; far in the past
    // so the first interstitial of a run is never held back.
    float lastShowIntTime = -2147483648.0f;

    // Starts the ad units (and through them the plug-in bridge). Called once at launch.
    void Init();
    // The tutorial is finished: unlock for good and preload everything.
    void UnlockAd();

    // Rewarded video, banner, native card and interstitial, in this order.
    void RequestDefault(std::string_view source);
    void RequestReward(std::string_view source);
    void RequestBannerDefault(std::string_view source);
    void RequestNative(std::string_view source);
    void RequestIntDefault(std::string_view source);

    // No checks: the splash ad is shown whatever the unlock state.
    void ShowSplashAD(std::string_view source, Action<> onClose, Action<> onShow);

    // Whether a rewarded video is loaded; when not and isTip, shows the loading tip.
    bool IsRewardAvaiable(bool isTip);
    // False (after the loading tip) when no video can be shown; the caller keeps its screen.
    // Otherwise the game pauses and onReward (when rewarded) runs before onClosedOrFail. A video
    // that fails after this returned true calls onFailed once; with isResume the game resumes on
    // close and on failure.
    bool ShowVideo(std::string_view source, Action<> onReward, Action<> onClosedOrFail, Action<> onShow,
                   Action<> onFailed, bool isResume);

    // onClose is called exactly once when the placement is over, whether an ad was shown or not.
    void ShowIntAd(AdConfig::IntType intType, std::string_view source, Action<> onClose,
                   Action<> onShow = {});
    // The player's next level has reached the kind's unlock level.
    bool IsIntUnlock(AdConfig::IntType type) const;
    // True while an interstitial of the kind must not be shown (locked, or too soon).
    bool IsTimeLimit(AdConfig::IntType type) const;
    // Minimum seconds between interstitials at the player's current balance.
    float intLimitTime() const;

    bool IsNormalAvaiable();
    bool IsBannerAvaiable();
    // False when locked, nothing is loaded or a banner is already up.
    bool ShowBannerDefault(UGUINativeAdUI* tempUI, std::string_view source);
    void HideBannerDefault(std::string_view source);
    bool IsNativeAvaiable();
    bool ShowNativeDefault(UGUINativeAdUI* nativeAd, std::string_view source, Action<> onClose);
    void HideNativeDefault(std::string_view source);

    bool IsShowing() const { return _isShowing; }
    void SetIsShowing(bool value) { _isShowing = value; }
    bool IsAdUnlock() const { return isAdUnlock; }
    // Stores the value as the boolean "app_is_ad_unlock" of the save file.
    void SetIsAdUnlock(bool value);
    bool IsRewardUnlock() const { return isRewardUnlock; }

    // Forgets the instance, so the next inst() reads the stored unlock again (tests, a fresh
    // start of the game inside one process).
    static void ResetInstance();

private:
    AdTool();

    bool _isShowing = false;  // an interstitial or rewarded video is on screen
};
