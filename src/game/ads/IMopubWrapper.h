#pragma once
// The platform side of the ad bridge: the commands the game sends to the ad plug-in. The plug-in
// answers through the bridge's message entry points (MopubWrapper::SendMessage), never through
// return values, except for the "is loaded" queries which answer at once.
//
// Unit ids are the ADDefine texts. Implementations: AndroidWrapper (the real plug-in, Android
// builds only), DefaultWrapper (answers every command on the next frame with simulated
// messages) and the desktop stand-ins of game/ads/desktop. The plug-in also offers a native banner and a
// full-screen native video; the game never loads either, so they have no commands here.
#include <string>

#include "game/ads/AdRect.h"

class IMopubWrapper {
public:
    virtual ~IMopubWrapper() = default;

    // key: AD_APPKEY, "|", AD_APPID joined.
    virtual void Init(const std::string& key) = 0;
    virtual void ShowSplashAD(const std::string& key) = 0;

    virtual void LoadInterstitial(const std::string& key) = 0;
    virtual void ShowInterstitial(const std::string& key) = 0;
    virtual bool IsInterstitialLoaded(const std::string& key) = 0;

    virtual void LoadRewardVideo(const std::string& key) = 0;
    virtual void ShowRewardVideo(const std::string& key) = 0;
    virtual bool IsRewardVideoLoaded(const std::string& key) = 0;

    virtual void LoadBanner(const std::string& key) = 0;
    virtual void ShowBanner(const std::string& key, const AdRect& rect) = 0;
    virtual bool IsBannerLoaded(const std::string& key) = 0;
    virtual void HideBanner(const std::string& key) = 0;

    virtual void LoadNativeCard(const std::string& key, int width, int height) = 0;
    virtual void ShowNativeCard(const std::string& key, const AdRect& rect) = 0;
    virtual bool IsNativeCardLoaded(const std::string& key) = 0;
    virtual void HideNativeCard(const std::string& key) = 0;
};
