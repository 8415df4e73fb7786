#pragma once
// The desktop stand-in for the ad plug-in in windowed play: loads succeed after a short delay;
// interstitials, rewarded videos and the splash ad are simulated full-screen pages that last a
// few seconds and carry a close button (a rewarded video closed before its time is up reports
// "isRewarded" "false"); banners and native cards are labelled boxes at the rectangles the game
// computed. It answers only through the bridge's message entry points, at later frames.
#include <memory>
#include <string>

#include "game/ads/IMopubWrapper.h"

class OverlayAdPlugin : public IMopubWrapper {
public:
    static constexpr float LOAD_SECONDS = 0.5f;
    static constexpr float SPLASH_SECONDS = 3.0f;
    static constexpr float INTERSTITIAL_SECONDS = 3.0f;
    static constexpr float REWARD_SECONDS = 5.0f;
    static constexpr const char* NOT_LOADED = "not loaded";

    OverlayAdPlugin();
    ~OverlayAdPlugin() override;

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
    struct Loaded;
    // After LOAD_SECONDS: the flag is set and the load message sent.
    void LoadLater(bool Loaded::*flag, const char* method, const std::string& key);

    // Shared with pending timers, which may outlive the plug-in.
    std::shared_ptr<Loaded> _loaded;
};
