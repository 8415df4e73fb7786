#pragma once
// The splash ad unit. A failed splash ad does not call its close handler: the caller relies on its
// own fallback timer.
#include <string>
#include <string_view>

#include "game/ads/AdManager.h"
#include "game/ads/MopubWrapper.h"
#include "game/util/Action.h"

class AdManager::Splash : public Singleton<AdManager::Splash>, public MopubWrapper::SplashListener {
public:
    bool isInited = false;

    void Show(const std::string& key, std::string_view source, Action<> onClose, Action<> onShow);

    void OnSplashLoad(const std::string& unitId) override;
    void OnSplashFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnSplashImpression(const std::string& unitId, const std::string& adInfoStr) override;
    void OnSplashClick(const std::string& unitId) override;
    void OnSplashClose(const std::string& unitId) override;

private:
    friend class Singleton<AdManager::Splash>;
    // Registers as the bridge's splash listener.
    Splash();

    Action<> _onClose;
    Action<> _onShow;
};
