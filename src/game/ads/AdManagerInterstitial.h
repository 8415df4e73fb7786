#pragma once
// The interstitial unit.
#include <string>
#include <string_view>

#include "game/ads/AdManager.h"
#include "game/ads/MopubWrapper.h"
#include "game/util/Action.h"

class AdManager::Interstitial : public Singleton<AdManager::Interstitial>,
                                public MopubWrapper::InterstitialListener {
public:
    bool isInited = false;

    void Load(const std::string& key, std::string_view source);
    bool isAvaiable(const std::string& key);
    void Show(const std::string& key, std::string_view source, Action<> onClose, Action<> onShow);

    void OnInterstitialLoad(const std::string& unitId) override;
    void OnInterstitialFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnInterstitialImpression(const std::string& unitId, const std::string& adInfoStr) override;
    void OnInterstitialClick(const std::string& unitId) override;
    void OnInterstitialClose(const std::string& unitId) override;

private:
    friend class Singleton<AdManager::Interstitial>;
    Interstitial() = default;

    // A shown interstitial that fails ends its placement, so that its close handler still runs
    // (callers wait for it: the policy promises exactly one close per placement).
    void EndFailedShow();

    Action<> _onClose;
    Action<> _onShow;
    bool _showPending = false;  // shown, and neither closed nor failed yet
};
