/*
 * Drives the interstitial through the plug-in bridge and passes the bridge's callbacks on to
 * Common, which reports them and queues the caller's handlers. A show raises a pending flag, which
 * a close or the first failure lowers. Load failures and show failures arrive through the same
 * callback, so that flag decides whether a failure must also run the close handler.
 */
#include "game/ads/AdManagerInterstitial.h"

#include <utility>

#include "game/ads/AdManagerCommon.h"
#include "game/util/GameUtil.h"

void AdManager::Interstitial::Load(const std::string& key, std::string_view source) {
    isInited = true;
    GameUtil::TryCatchAction([this, &key] {
        MopubWrapper& bridge = AdManager::Bridge();
        bridge.SetInterstitialListener(this);
        bridge.LoadInterstitial(key);
    });
    Common::GetSingleton().Load(key, source);
}

bool AdManager::Interstitial::isAvaiable(const std::string& key) {
    return GameUtil::TryCatchAction([&key] { return AdManager::Bridge().IsInterstitialLoaded(key); });
}

void AdManager::Interstitial::Show(const std::string& key, std::string_view source, Action<> onClose,
                                   Action<> onShow) {
    // Stored before the bridge is called, so a callback that comes during the call already finds
    // this show's handlers.
    _onClose = std::move(onClose);
    _onShow = std::move(onShow);
    _showPending = true;
    bool sent = false;
    GameUtil::TryCatchAction([this, &key, &sent] {
        MopubWrapper& bridge = AdManager::Bridge();
        bridge.SetInterstitialListener(this);  // a show without an earlier load still hears its close
        bridge.ShowInterstitial(key);
        sent = true;
    });
    Common::GetSingleton().Show(key, source);
    // sent turns true only after ShowInterstitial has returned; a call cut short leaves it false,
    // and the close handler is queued here.
    if (!sent) EndFailedShow();
}

void AdManager::Interstitial::EndFailedShow() {
    // Without a show in progress a failure concerns a load alone, and the close handler of an
    // earlier show must not run again.
    if (!_showPending) return;
    _showPending = false;
    Common::GetSingleton().OnClose("", false, {}, _onClose);
}

void AdManager::Interstitial::OnInterstitialLoad(const std::string& unitId) {
    Common::GetSingleton().OnLoaded(unitId);
}

void AdManager::Interstitial::OnInterstitialFail(const std::string& unitId, const std::string& errorMsg) {
    Common::GetSingleton().OnLoadError(unitId, errorMsg, {});
    EndFailedShow();
}

void AdManager::Interstitial::OnInterstitialImpression(const std::string& unitId,
                                                       const std::string& adInfoStr) {
    Common& common = Common::GetSingleton();
    common.OnShow(unitId, _onShow, adInfoStr);
    common.OnVideoWatch(true);
}

void AdManager::Interstitial::OnInterstitialClick(const std::string& unitId) {
    Common::GetSingleton().OnClick(unitId);
}

void AdManager::Interstitial::OnInterstitialClose(const std::string& unitId) {
    // Lowered first, so that a failed reload after this close cannot end the same show twice.
    _showPending = false;
    Common& common = Common::GetSingleton();
    common.OnClose(unitId, false, {}, _onClose);
    common.OnVideoWatch(false);
}
