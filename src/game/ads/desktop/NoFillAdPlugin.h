#pragma once
// The desktop stand-in for an ad network that never has an ad: every load is answered by its
// fail message, nothing ever counts as loaded, and a show (which the game only makes for the
// splash ad, since nothing is loaded) is answered by the fail message of its format.
#include <string>

#include "game/ads/IMopubWrapper.h"

class NoFillAdPlugin : public IMopubWrapper {
public:
    static constexpr const char* NO_FILL = "no fill";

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
};
