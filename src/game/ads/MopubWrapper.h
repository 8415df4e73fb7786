#pragma once
// The bridge to the ad plug-in, and the only code that talks to it. Commands go out through
// `wrapper` (IMopubWrapper); the plug-in's events come back as text messages addressed by method
// name to this component, on the object named "MopubWrapper", each carrying a small JSON object of
// string members. The bridge decodes them and hands them to the listener of their ad format (the
// ad units); a message for a format without a listener is dropped.
//
//   MopubWrapper::SendMessage("MopubWrapper", "OnRewardAdClose",
//                             R"({"unitId":"u1","isRewarded":"true"})");   // what a plug-in does
//
// The bridge does not catch errors of the plug-in calls: the ad units and the policy facade wrap
// every call. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "game/ads/AdRect.h"
#include "game/ads/IMopubWrapper.h"
#include "game/launch/ComponentSingleton.h"

class MopubWrapper : public ComponentSingleton<MopubWrapper> {
public:
    // The object the plug-in addresses its messages to.
    static constexpr const char* OBJECT_NAME = "MopubWrapper";

    // ---- listener kinds (the ad units implement them) -----------------------------------------
    class NativeAdListener {
    public:
        virtual ~NativeAdListener() = default;
        virtual void OnNativeLoad(const std::string& unitId) = 0;
        virtual void OnNativeFail(const std::string& unitId, const std::string& errorMsg) = 0;
        virtual void OnNativeImpression(const std::string& unitId, const std::string& adInfoStr) = 0;
        virtual void OnNativeClick(const std::string& unitId) = 0;
        virtual void OnNativeClose(const std::string& unitId) = 0;
    };
    class RewardAdListener {
    public:
        virtual ~RewardAdListener() = default;
        virtual void OnRewardAdLoad(const std::string& unitId) = 0;
        virtual void OnRewardAdFail(const std::string& unitId, const std::string& errorMsg) = 0;
        virtual void OnRewardAdImpression(const std::string& unitId, const std::string& adInfoStr) = 0;
        virtual void OnRewardAdClick(const std::string& unitId) = 0;
        virtual void OnRewardAdClose(const std::string& unitId, bool isRewarded) = 0;
    };
    class InterstitialListener {
    public:
        virtual ~InterstitialListener() = default;
        virtual void OnInterstitialLoad(const std::string& unitId) = 0;
        virtual void OnInterstitialFail(const std::string& unitId, const std::string& errorMsg) = 0;
        virtual void OnInterstitialImpression(const std::string& unitId, const std::string& adInfoStr) = 0;
        virtual void OnInterstitialClick(const std::string& unitId) = 0;
        virtual void OnInterstitialClose(const std::string& unitId) = 0;
    };
    class BannerListener {
    public:
        virtual ~BannerListener() = default;
        virtual void OnBannerLoad(const std::string& unitId) = 0;
        virtual void OnBannerFail(const std::string& unitId, const std::string& errorMsg) = 0;
        virtual void OnBannerImpression(const std::string& unitId, const std::string& adInfoStr) = 0;
        virtual void OnBannerClick(const std::string& unitId) = 0;
        virtual void OnBannerClose(const std::string& unitId) = 0;
    };
    class SplashListener {
    public:
        virtual ~SplashListener() = default;
        virtual void OnSplashLoad(const std::string& unitId) = 0;
        virtual void OnSplashFail(const std::string& unitId, const std::string& errorMsg) = 0;
        virtual void OnSplashImpression(const std::string& unitId, const std::string& adInfoStr) = 0;
        virtual void OnSplashClick(const std::string& unitId) = 0;
        virtual void OnSplashClose(const std::string& unitId) = 0;
    };

    // ---- which platform side a new bridge gets --------------------------------------------------
    // The app installs a factory at start-up (game/ads/desktop/AdPluginSetup.h); without one a new
    // bridge gets a DefaultWrapper. Taken when the component wakes.
    using WrapperFactory = std::function<std::unique_ptr<IMopubWrapper>()>;
    static void SetWrapperFactory(WrapperFactory factory);
    // Replaces the platform side of this bridge (tests; a mode switch).
    void SetWrapper(std::unique_ptr<IMopubWrapper> platformSide);
    IMopubWrapper* Wrapper() const { return wrapper.get(); }

    // ---- commands (all forward to `wrapper`) --------------------------------------------------
    void Init();
    void LoadReward(const std::string& key);
    void ShowReward(const std::string& key);
    bool IsRewardLoaded(const std::string& key);
    void LoadInterstitial(const std::string& key);
    void ShowInterstitial(const std::string& key);
    bool IsInterstitialLoaded(const std::string& key);
    void LoadBanner(const std::string& key);
    void ShowBanner(const std::string& key, const AdRect& rect);
    void HideBanner(const std::string& key);
    bool IsBannerLoaded(const std::string& key);
    void ShowSplash(const std::string& key);
    // Native formats dispatch on the key; only the native card unit is served (the game loads no
    // other native unit), so another key does nothing and IsNativeLoaded answers false for it
    // without asking the platform.
    void LoadNative(const std::string& key, int width, int height);
    void ShowNative(const std::string& key, engine::Vector2 rootPos, engine::Vector2 rootSize);
    void HideNative(const std::string& key);
    bool IsNativeLoaded(const std::string& key);

    // ---- listener slots --------------------------------------------------------------------
    // The first native listener is kept for the run; later ones are ignored.
    void SetNativeListener(const std::string& key, NativeAdListener* listener);
    void SetRewardAdListener(RewardAdListener* listener) { _rewardAdListener = listener; }
    void SetInterstitialListener(InterstitialListener* listener) { _interstitialListener = listener; }
    void SetBannerListener(BannerListener* listener) { _BannerListener = listener; }
    void SetSplashListener(SplashListener* listener) { _SplashListener = listener; }
    NativeAdListener* GetNativeListener() const { return _nativeAdListener; }

    // ---- message entry points (the plug-in calls them by name with one JSON text) --------------
    void OnInitFinish(std::string_view message);
    void onNativeLoad(std::string_view message);
    void onNativeFail(std::string_view message);
    void onNativeImpression(std::string_view message);
    void onNativeClick(std::string_view message);
    void onNativeClose(std::string_view message);
    void OnRewardAdLoad(std::string_view message);
    void OnRewardAdFail(std::string_view message);
    void OnRewardAdImpression(std::string_view message);
    void OnRewardAdClick(std::string_view message);
    void OnRewardAdClose(std::string_view message);
    void OnInterstitialLoad(std::string_view message);
    void OnInterstitialFail(std::string_view message);
    void OnInterstitialImpression(std::string_view message);
    void OnInterstitialClick(std::string_view message);
    void OnInterstitialClose(std::string_view message);
    void OnBannerLoad(std::string_view message);
    void OnBannerFail(std::string_view message);
    void OnBannerImpression(std::string_view message);
    void OnBannerClick(std::string_view message);
    void OnBannerClose(std::string_view message);
    void OnSplashLoad(std::string_view message);
    void OnSplashFail(std::string_view message);
    void OnSplashImpression(std::string_view message);
    void OnSplashClick(std::string_view message);
    void OnSplashClose(std::string_view message);

    // Calls the entry point named `method`; false when there is no such entry point.
    bool ReceiveMessage(std::string_view method, std::string_view message);
    // How a plug-in reaches the bridge: the entry point `method` of the component on the object
    // named `objectName` in the loaded scenes. False (and a warning) when there is no such object
    // or entry point.
    static bool SendMessage(std::string_view objectName, std::string_view method, std::string_view message);

    // "isRewarded": "true" and "false" in any letter case; anything else is not a reward.
    static bool ParseRewardedFlag(std::string_view text);

protected:
    void Awake() override;

private:
    // The members of one plug-in message. Absent members, and members that are not strings, read
    // as empty; nothing when the text is not a JSON object.
    struct Fields {
        std::string unitId;
        std::string errorMsg;
        std::string adInfoStr;
        std::string isRewarded;
    };
    static std::optional<Fields> Decode(std::string_view method, std::string_view message);

    std::unique_ptr<IMopubWrapper> wrapper;
    NativeAdListener* _nativeAdListener = nullptr;
    RewardAdListener* _rewardAdListener = nullptr;
    InterstitialListener* _interstitialListener = nullptr;
    BannerListener* _BannerListener = nullptr;
    SplashListener* _SplashListener = nullptr;
};
