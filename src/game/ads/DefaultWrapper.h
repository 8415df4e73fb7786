#pragma once
// The platform side for builds without the ad plug-in: every command is answered with the
// messages a plug-in would send (through the bridge's entry points), on the next frame as a real
// plug-in answers later (a messenger given by the caller is called inside the command). Loads
// always succeed; shows impress and close at once; a rewarded video always rewards. Banners and
// native cards always count as loaded but are never drawn.
#include <functional>
#include <string>
#include <string_view>

#include "game/ads/IMopubWrapper.h"

class DefaultWrapper : public IMopubWrapper {
public:
    // Delivers one plug-in message (entry point name, JSON text).
    using Messenger = std::function<void(std::string_view method, const std::string& message)>;

    // Default messenger: the bridge on the object "MopubWrapper", at the next frame (inside the
    // call when no engine runs).
    DefaultWrapper();
    explicit DefaultWrapper(Messenger messenger);

    bool isInterstitialLoaded = false;
    bool isRewardLoaded = false;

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
    void Send(std::string_view method, const std::string& message) const;

    Messenger _messenger;
};
