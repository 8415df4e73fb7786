/*
 * Loads and shows native cards per unit id, and keeps a record of which holder each shown card
 * covers. The load size comes from the holder's rectangle, while the show position is converted to
 * screen pixels. Bridge callbacks go to Common for reporting, and the load result also goes to the
 * stored load handler. A card leaves the record through Dispose, which the plug-in's close
 * callback calls.
 */
#include "game/ads/AdManagerNative.h"

#include <utility>

#include "engine/core/Rect.h"
#include "game/ads/AdManagerCommon.h"
#include "game/ads/UGUINativeAdUI.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/util/GameUtil.h"

void AdManager::Native::Load(UGUINativeAdUI& nativeUI, const std::string& key, std::string_view source,
                             Action<const std::string&, bool> onLoadFinish) {
    nativeUI.InitAd();
    const engine::Rect rootRect = nativeUI.RootRect();
    // The scaled size becomes whole pixels, halves going to the even neighbour: 321 wide at scale
    // 0.5 is 160.5 and gives 160, while 323 gives 161.5 and then 162.
    const int width = static_cast<int>(GameUtil::RoundHalfToEven(rootRect.width * nativeUI.scale.x));
    const int height = static_cast<int>(GameUtil::RoundHalfToEven(rootRect.height * nativeUI.scale.y));
    Common::GetSingleton().Load(key, source);
    // One handler serves all units, so a later Load replaces it even for another key; the handler
    // gets the unit id to tell them apart.
    _onLoadFinish = std::move(onLoadFinish);
    GameUtil::TryCatchAction([this, &key, width, height] {
        MopubWrapper& bridge = AdManager::Bridge();
        bridge.SetNativeListener(key, this);
        bridge.LoadNative(key, width, height);
    });
}

bool AdManager::Native::IsAvaiable(const std::string& key) {
    return GameUtil::TryCatchAction([&key] { return AdManager::Bridge().IsNativeLoaded(key); });
}

bool AdManager::Native::IsShowing(const std::string& key) const {
    return _nativeAdViews.contains(key);
}

void AdManager::Native::Show(UGUINativeAdUI& nativeUI, const std::string& key, std::string_view source,
                             Action<> onClose) {
    _onClose = std::move(onClose);
    const AdRect rect = AdManager::ScreenRectOf(nativeUI);
    Common::GetSingleton().Show(key, source);
    // A key already recorded keeps its first holder until Dispose erases it.
    _nativeAdViews.try_emplace(key, &nativeUI);
    GameUtil::TryCatchAction([&key, &rect] {
        AdManager::Bridge().ShowNative(key, engine::Vector2{rect.x, rect.y},
                                       engine::Vector2{rect.width, rect.height});
    });
}

// Only asks the plug-in to hide the card. The record and the close handler wait for OnNativeClose.
void AdManager::Native::HideNative(const std::string& key) {
    GameUtil::TryCatchAction([&key] { AdManager::Bridge().HideNative(key); });
}

void AdManager::Native::Dispose(const std::string& key) {
    if (const auto found = _nativeAdViews.find(key); found != _nativeAdViews.end())
        _nativeAdViews.erase(found);
    // Queued even if the key was not recorded, so the close handler does not depend on the record.
    Common::GetSingleton().OnClose(key, false, {}, _onClose);
}

void AdManager::Native::CallLoadFinish(const std::string& key, bool ok) {
    // Copied now, so the queued call uses the handler in force at the event even if another Load
    // replaces it before the next frame.
    Action<const std::string&, bool> handler = _onLoadFinish;
    Common::RunNextTurn([handler, key, ok] {
        if (handler) handler(key, ok);
    });
}

void AdManager::Native::OnNativeLoad(const std::string& unitId) {
    Common::GetSingleton().OnLoaded(unitId);
    CallLoadFinish(unitId, true);
}

void AdManager::Native::OnNativeFail(const std::string& unitId, const std::string& errorMsg) {
    Common::GetSingleton().OnLoadError(unitId, errorMsg, {});
    CallLoadFinish(unitId, false);
}

void AdManager::Native::OnNativeImpression(const std::string& unitId, const std::string& adInfoStr) {
    Common::GetSingleton().OnShow(unitId, {}, adInfoStr);
}

void AdManager::Native::OnNativeClick(const std::string& unitId) {
    Common::GetSingleton().OnClick(unitId);
    Common::RunNextTurn([] { Message::Send(MsgType::AD_CLICK, std::any(MsgSubType::AD_Native)); });
}

void AdManager::Native::OnNativeClose(const std::string& unitId) {
    Dispose(unitId);
}
