#pragma once
// The platform side of the ad bridge on Android: static methods of the ad plug-in's Java classes.
// Every command is queued to run on the main thread at the next frame; every "is loaded" query
// is answered at once (so a query right after a load, in the same frame, answers false). The
// plug-in's messages come back to MopubWrapper through the engine's message delivery, not here.
//
// Built into the Android library only (src/CMakeLists.txt leaves this folder out of the desktop
// build); it depends on nothing but our own JNI-call interface (JavaBridge.h).
#include <functional>
#include <string>

#include "game/ads/IMopubWrapper.h"
#include "game/ads/android/JavaBridge.h"

class AndroidWrapper : public IMopubWrapper {
public:
    static constexpr const char* AD_MANAGER_CLASS = "com.corvex.utils.mopub.AdManager";
    static constexpr const char* INTERSTITIAL_CLASS = "com.corvex.utils.mopub.InterstitialAD";
    static constexpr const char* REWARD_VIDEO_CLASS = "com.corvex.utils.mopub.RewardVideoAD";
    static constexpr const char* BANNER_CLASS = "com.corvex.utils.mopub.BannerAD";
    static constexpr const char* NATIVE_CARD_CLASS = "com.corvex.utils.mopub.NativeCardAd";
    static constexpr const char* NATIVE_BANNER_CLASS = "com.corvex.utils.mopub.NativeBannerAd";
    static constexpr const char* NATIVE_VIDEO_CLASS = "com.corvex.utils.mopub.NativeVideoAd";

    // Queues an action for the main thread's next frame.
    using MainThreadQueue = std::function<void(std::function<void()>)>;

    // Makes one Java object of each plug-in class at once. `jni` must outlive the wrapper; an
    // empty queue defaults to the engine's main-thread queue.
    explicit AndroidWrapper(IJavaBridge& jni, MainThreadQueue queue = {});

    void Init(const std::string& key) override;
    void ShowSplashAD(const std::string& key) override;
    void LoadInterstitial(const std::string& key) override;
    void ShowInterstitial(const std::string& key) override;
    bool IsInterstitialLoaded(const std::string& key) override;
    void LoadRewardVideo(const std::string& key) override;
    void ShowRewardVideo(const std::string& key) override;
    bool IsRewardVideoLoaded(const std::string& key) override;
    void LoadBanner(const std::string& key) override;
    void ShowBanner(const std::string& key, const AdRect& rect) override;
    bool IsBannerLoaded(const std::string& key) override;
    void HideBanner(const std::string& key) override;
    void LoadNativeCard(const std::string& key, int width, int height) override;
    void ShowNativeCard(const std::string& key, const AdRect& rect) override;
    bool IsNativeCardLoaded(const std::string& key) override;
    void HideNativeCard(const std::string& key) override;

private:
    // At the next frame: className.method(key).
    void Command(const char* className, const char* method, const std::string& key);
    // At the next frame: className.method(key, rectangle JSON).
    void CommandWithRect(const char* className, const char* method, const std::string& key,
                         const AdRect& rect);
    bool Query(const char* className, const std::string& key);

    IJavaBridge& _jni;
    MainThreadQueue _queue;
};
