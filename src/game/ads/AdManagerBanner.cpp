/*
 * Connects banner calls from the game to the plug-in bridge and passes the bridge's callbacks on
 * to the common unit for reporting. Load registers this object as listener, so it comes before the
 * other steps. Show stores the handlers that later callbacks use, and isClosed links the two
 * directions: HideBanner sets it, Show clears it, and the impression callback reads it.
 */
#include "game/ads/AdManagerBanner.h"

#include <utility>

#include "game/ads/ADDefine.h"
#include "game/ads/AdManagerCommon.h"
#include "game/util/GameUtil.h"

AdManager::Banner::Banner() : key(ADDefine::Instance().AD_UNIT_BANNER) {}

void AdManager::Banner::Load(std::string_view source) {
    // Starts the load timer and remembers the source before the bridge is called, so an early
    // answer is measured and attributed correctly.
    Common::GetSingleton().Load(key, source);
    GameUtil::TryCatchAction([this] {
        MopubWrapper& bridge = AdManager::Bridge();
        // The listener is in place before the request, so no callback of this load can miss it.
        bridge.SetBannerListener(this);
        bridge.LoadBanner(key);
    });
}

bool AdManager::Banner::IsAvaiable() {
    return GameUtil::TryCatchAction([this] { return AdManager::Bridge().IsBannerLoaded(key); });
}

void AdManager::Banner::Show(UGUINativeAdUI& nativeUI, std::string_view source, Action<> onShow,
                             Action<> onClose) {
    _onShow = std::move(onShow);
    _onClose = std::move(onClose);
    // Cleared before ShowBanner; otherwise the impression of this show would be taken for a late
    // one and hidden.
    isClosed = false;
    const AdRect rect = AdManager::ScreenRectOf(nativeUI);
    GameUtil::TryCatchAction([this, &rect] { AdManager::Bridge().ShowBanner(key, rect); });
    Common::GetSingleton().Show(key, source);
}

void AdManager::Banner::HideBanner(std::string_view) {
    // Set before closing, so an impression arriving from now on is taken down.
    isClosed = true;
    CloseBanner();
}

void AdManager::Banner::CloseBanner() {
    Common::GetSingleton().OnClose(key, false, {}, _onClose);
    GameUtil::TryCatchAction([this] { AdManager::Bridge().HideBanner(key); });
}

void AdManager::Banner::OnBannerLoad(const std::string& unitId) {
    Common::GetSingleton().OnLoaded(unitId);
}

void AdManager::Banner::OnBannerFail(const std::string& unitId, const std::string& errorMsg) {
    // The empty handler means a failed load is reported but nobody in the game is called back.
    Common::GetSingleton().OnLoadError(unitId, errorMsg, {});
}

void AdManager::Banner::OnBannerImpression(const std::string& unitId, const std::string& adInfoStr) {
    // Shown after the game already asked to hide it: take it down again, unreported.
    if (isClosed) {
        CloseBanner();
        return;
    }
    Common::GetSingleton().OnShow(unitId, _onShow, adInfoStr);
}

void AdManager::Banner::OnBannerClick(const std::string& unitId) {
    Common::GetSingleton().OnClick(unitId);
}

void AdManager::Banner::OnBannerClose(const std::string& unitId) {
    // A banner carries no reward, so the flag is false and the reward handler is empty.
    Common::GetSingleton().OnClose(unitId, false, {}, _onClose);
}
