#pragma once
// The rewarded-video unit. Its close handler gets whether the video paid out; a failed load calls
// the current failure handler and reports the video unavailable.
#include <string>
#include <string_view>

#include "game/ads/AdManager.h"
#include "game/ads/MopubWrapper.h"
#include "game/util/Action.h"

class AdManager::Reward : public Singleton<AdManager::Reward>, public MopubWrapper::RewardAdListener {
public:
    std::string key;  // ADDefine::AD_UNIT_REWARD, taken when the unit is made
    Action<bool> calleeVideoStateChange;
    Action<bool> onRewarded;
    Action<> onClosed;
    Action<> onShow;
    Action<> onFailed;
    std::string errorText;
    bool isInited = false;

    void Load(std::string_view source);
    bool isAvaiable();
    void Show(std::string_view source, Action<bool> onReward, Action<> onClose, Action<> onShowHandler,
              Action<> onFailedHandler);
    // Next frame: calleeVideoStateChange(avaiable).
    void CallVideoStateChange(bool avaiable);

    void OnRewardAdLoad(const std::string& unitId) override;
    void OnRewardAdFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnRewardAdImpression(const std::string& unitId, const std::string& adInfoStr) override;
    void OnRewardAdClick(const std::string& unitId) override;
    void OnRewardAdClose(const std::string& unitId, bool isRewarded) override;

private:
    friend class Singleton<AdManager::Reward>;
    Reward();

    bool _stateHandlerSet = false;
};
