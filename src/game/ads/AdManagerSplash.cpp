/*
 * Shows the splash ad and passes its callbacks to Common, which reports them and queues the
 * handlers stored by Show. There is no separate load step here: Show alone starts the ad.
 * Impression and close also announce the start and end of watching, so the two must stay paired.
 */
#include "game/ads/AdManagerSplash.h"

#include <utility>

#include "game/ads/AdManagerCommon.h"
#include "game/util/GameUtil.h"

AdManager::Splash::Splash() {
    GameUtil::TryCatchAction([this] { AdManager::Bridge().SetSplashListener(this); });
}

void AdManager::Splash::Show(const std::string& key, std::string_view source, Action<> onClose,
                             Action<> onShow) {
    _onClose = std::move(onClose);
    _onShow = std::move(onShow);
    GameUtil::TryCatchAction([this, &key] {
        MopubWrapper& bridge = AdManager::Bridge();
        // Registered again before each show, so the callbacks arrive even if the constructor's
        // attempt did not go through.
        bridge.SetSplashListener(this);
        bridge.ShowSplash(key);
    });
    Common::GetSingleton().Show(key, source);
}

void AdManager::Splash::OnSplashLoad(const std::string& unitId) {
    Common::GetSingleton().OnLoaded(unitId);
}

void AdManager::Splash::OnSplashFail(const std::string& unitId, const std::string& errorMsg) {
    // The empty handler means a failure is only reported; the stored handlers are left alone.
    Common::GetSingleton().OnLoadError(unitId, errorMsg, {});
}

void AdManager::Splash::OnSplashImpression(const std::string& unitId, const std::string& adInfoStr) {
    Common& common = Common::GetSingleton();
    common.OnShow(unitId, _onShow, adInfoStr);
    common.OnVideoWatch(true);
}

void AdManager::Splash::OnSplashClick(const std::string& unitId) {
    Common::GetSingleton().OnClick(unitId);
}

void AdManager::Splash::OnSplashClose(const std::string& unitId) {
    Common& common = Common::GetSingleton();
    common.OnClose(unitId, false, {}, _onClose);
    common.OnVideoWatch(false);
}
