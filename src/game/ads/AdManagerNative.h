#pragma once
// The native card unit. The plug-in draws the card over a native-ad holder's rectangle; the
// holder stays recorded as showing until the plug-in reports the card closed.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/ads/AdManager.h"
#include "game/ads/MopubWrapper.h"
#include "game/util/Action.h"

class AdManager::Native : public Singleton<AdManager::Native>, public MopubWrapper::NativeAdListener {
public:
    std::map<std::string, engine::Ref<UGUINativeAdUI>, std::less<>> _nativeAdViews;  // unit id → holder
    Action<const std::string&, bool> _onLoadFinish;                                  // unit id, loaded
    Action<> _onClose;

    void Load(UGUINativeAdUI& nativeUI, const std::string& key, std::string_view source,
              Action<const std::string&, bool> onLoadFinish);
    bool IsAvaiable(const std::string& key);
    bool IsShowing(const std::string& key) const;
    void Show(UGUINativeAdUI& nativeUI, const std::string& key, std::string_view source, Action<> onClose);
    void HideNative(const std::string& key);
    void Dispose(const std::string& key);
    // Next frame: _onLoadFinish(key, ok) if set.
    void CallLoadFinish(const std::string& key, bool ok);

    void OnNativeLoad(const std::string& unitId) override;
    void OnNativeFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnNativeImpression(const std::string& unitId, const std::string& adInfoStr) override;
    void OnNativeClick(const std::string& unitId) override;
    void OnNativeClose(const std::string& unitId) override;

private:
    friend class Singleton<AdManager::Native>;
    Native() = default;
};
