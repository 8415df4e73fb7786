#pragma once
// The banner unit. The plug-in draws the banner over a native-ad holder's rectangle. An
// impression that arrives after a hide was asked for hides the banner again instead of being
// reported.
#include <string>
#include <string_view>

#include "game/ads/AdManager.h"
#include "game/ads/MopubWrapper.h"
#include "game/util/Action.h"

class AdManager::Banner : public Singleton<AdManager::Banner>, public MopubWrapper::BannerListener {
public:
    std::string key;        // ADDefine::AD_UNIT_BANNER, taken when the unit is made
    bool isClosed = false;  // a hide was asked for

    void Load(std::string_view source);
    bool IsAvaiable();
    void Show(UGUINativeAdUI& nativeUI, std::string_view source, Action<> onShow, Action<> onClose);
    void HideBanner(std::string_view source);
    void CloseBanner();

    void OnBannerLoad(const std::string& unitId) override;
    void OnBannerFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnBannerImpression(const std::string& unitId, const std::string& adInfoStr) override;
    void OnBannerClick(const std::string& unitId) override;
    void OnBannerClose(const std::string& unitId) override;

private:
    friend class Singleton<AdManager::Banner>;
    Banner();

    Action<> _onClose;
    Action<> _onShow;
};
