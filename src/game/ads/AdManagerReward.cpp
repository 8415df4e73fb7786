/*
 * Loads and shows the one rewarded video and tells listeners whether a video is available. Show
 * stores four handlers, which the later bridge callbacks hand to Common to run at the next frame.
 * Availability is announced after every load request, show, load result and close, through
 * calleeVideoStateChange.
 */
#include "game/ads/AdManagerReward.h"

#include <utility>

#include "game/ads/ADDefine.h"
#include "game/ads/AdManagerCommon.h"
#include "game/util/GameUtil.h"

AdManager::Reward::Reward() : key(ADDefine::Instance().AD_UNIT_REWARD) {}

void AdManager::Reward::Load(std::string_view source) {
    isInited = true;
    // Set on the first Load only, so a handler put into calleeVideoStateChange afterwards survives
    // later loads.
    if (!_stateHandlerSet) {
        _stateHandlerSet = true;
        calleeVideoStateChange =
            Action<bool>([](bool avaiable) { Common::GetSingleton().OnVideoStateChange(avaiable); });
    }
    GameUtil::TryCatchAction([this] {
        MopubWrapper& bridge = AdManager::Bridge();
        bridge.SetRewardAdListener(this);
        bridge.LoadReward(key);
    });
    // Asks the bridge right after the request, so listeners learn the present state without
    // waiting for the load result.
    CallVideoStateChange(isAvaiable());
    Common::GetSingleton().Load(key, source);
}

bool AdManager::Reward::isAvaiable() {
    return GameUtil::TryCatchAction([this] { return AdManager::Bridge().IsRewardLoaded(key); });
}

void AdManager::Reward::Show(std::string_view source, Action<bool> onReward, Action<> onClose,
                             Action<> onShowHandler, Action<> onFailedHandler) {
    onRewarded = std::move(onReward);
    onClosed = std::move(onClose);
    onShow = std::move(onShowHandler);
    onFailed = std::move(onFailedHandler);
    Common::GetSingleton().Show(key, source);
    bool sent = false;
    GameUtil::TryCatchAction([this, &sent] {
        MopubWrapper& bridge = AdManager::Bridge();
        bridge.SetRewardAdListener(this);
        bridge.ShowReward(key);
        // Reached only when ShowReward returns; otherwise the failure handler is queued below.
        sent = true;
    });
    // A show the plug-in never took fails like a show the plug-in reports failed.
    if (!sent && onFailed) Common::RunNextTurn([failed = onFailed] { failed(); });
    CallVideoStateChange(isAvaiable());
}

void AdManager::Reward::CallVideoStateChange(bool avaiable) {
    // The copy keeps the queued call independent of later changes to the member.
    Action<bool> handler = calleeVideoStateChange;
    Common::RunNextTurn([handler, avaiable] {
        if (handler) handler(avaiable);
    });
}

void AdManager::Reward::OnRewardAdLoad(const std::string& unitId) {
    Common::GetSingleton().OnLoaded(unitId);
    CallVideoStateChange(true);
}

void AdManager::Reward::OnRewardAdFail(const std::string& unitId, const std::string& errorMsg) {
    errorText = errorMsg;
    // onFailed belongs to the latest Show and is still set when a later load fails, so a caller
    // must itself ignore calls that come after its show has ended.
    Common::GetSingleton().OnLoadError(unitId, errorMsg, onFailed);
    CallVideoStateChange(false);
}

void AdManager::Reward::OnRewardAdImpression(const std::string& unitId, const std::string& adInfoStr) {
    Common& common = Common::GetSingleton();
    common.OnVideoWatch(true);
    common.OnShow(unitId, onShow, adInfoStr);
}

void AdManager::Reward::OnRewardAdClick(const std::string& unitId) {
    Common::GetSingleton().OnClick(unitId);
}

void AdManager::Reward::OnRewardAdClose(const std::string& unitId, bool isRewarded) {
    Common& common = Common::GetSingleton();
    common.OnClose(unitId, isRewarded, onRewarded, onClosed);
    // Reports false without asking the bridge; the next successful load reports true again.
    CallVideoStateChange(false);
    common.OnVideoWatch(false);
}
