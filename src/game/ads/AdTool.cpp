/*
 * Turns the game's ad requests into calls on the per-format ad units, and decides from the unlock
 * flags, the loaded state and the pause since the last interstitial whether a show goes ahead. A
 * request is skipped when the unit already holds an ad. The full-screen shows wrap the caller's
 * callbacks in handlers that also keep the on-screen flag and, on close, schedule the next load;
 * the hide methods schedule theirs directly. Delayed work finds the tool again through inst() and
 * holds no pointer to it, because ResetInstance may have destroyed the object in the meantime.
 */
#include "game/ads/AdTool.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/ADDefine.h"
#include "game/ads/AdManagerBanner.h"
#include "game/ads/AdManagerCommon.h"
#include "game/ads/AdManagerInterstitial.h"
#include "game/ads/AdManagerNative.h"
#include "game/ads/AdManagerReward.h"
#include "game/ads/AdManagerSplash.h"
#include "game/ads/AdPacing.h"
#include "game/ads/UGUINativeAdRoot.h"
#include "game/config/FilePrefs.h"
#include "game/config/HPrefs.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/launch/SingletonRegistry.h"
#include "game/ui/ContextManager.h"
#include "game/util/GameUtil.h"

namespace {

// Returned by reference so that inst() can fill the slot and ResetInstance can empty it. Being a
// local static, it exists from the first call, whatever the order of static initialisation.
std::unique_ptr<AdTool>& Slot() {
    static std::unique_ptr<AdTool> slot;
    return slot;
}

void LogTag(std::string_view tag, std::string_view source) {
    engine::LogDebug("AdTool tag:{} , source:{}.", tag, source);
}

// Seconds of real time since the app started.
float SecondsSinceStart() {
    // Without an engine the clock reads 0. Against the initial lastShowIntTime the gap is then
    // still 2147483648 seconds, so the time limit does not hold back a first interstitial.
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->GetTime().RealtimeSinceStartup() : 0.0f;
}

}  // namespace

// May be replaced or emptied: IsRewardAvaiable tests it before the call, so an empty function just
// means no tip.
std::function<void(const std::string& content, float seconds)> AdTool::PushTip =
    [](const std::string& content, float seconds) { UI::ContextManager::PushTip(content, seconds); };

AdTool& AdTool::inst() {
    std::unique_ptr<AdTool>& slot = Slot();
    if (!slot) {
        // A local static runs its initialiser once, so the reset is registered a single time even
        // though the slot can be emptied and refilled. The comma expression supplies the bool.
        static const bool registered = (singleton_registry::Register(&AdTool::ResetInstance), true);
        (void)registered;
        // The constructor is private, so std::make_unique could not call it from outside the
        // class.
        slot.reset(new AdTool());
    }
    return *slot;
}

// References obtained from inst() before this call dangle afterwards; fetch the tool again instead
// of keeping one.
void AdTool::ResetInstance() {
    Slot().reset();
}

// The unlock lives in the save file; an install that kept it in the preference store (as 0/1)
// still finds it there until the next change writes the save file.
AdTool::AdTool() : isAdUnlock(FilePrefs::GetBool(KEY_AD_UNLOCK, HPrefs::GetValue<bool>(KEY_AD_UNLOCK))) {}

// Writes under the same key the constructor reads. Once the save file holds a value, the one in
// the preference store no longer counts, since it is passed merely as the default.
void AdTool::SetIsAdUnlock(bool value) {
    isAdUnlock = value;
    FilePrefs::SetBool(KEY_AD_UNLOCK, value);
}

// ---- start-up and requests ---------------------------------------------------------------------

void AdTool::Init() {
    LogTag("Init", "");
    GameUtil::TryCatchAction([] { AdManager::GetSingleton().Init(); });
}

void AdTool::UnlockAd() {
    // A repeated call neither writes the save file again nor starts another round of loads.
    if (isAdUnlock) return;
    // Must come before the preload: RequestBannerDefault returns at once while isAdUnlock is
    // false, so in the other order the banner would be left out.
    SetIsAdUnlock(true);
    RequestDefault("FirstUnlock");
}

// Each request checks for itself whether its format is already loaded, so calling this again asks
// just for what is missing.
void AdTool::RequestDefault(std::string_view source) {
    LogTag("RequestDefault", source);
    RequestReward(source);
    RequestBannerDefault(source);
    RequestNative(source);
    RequestIntDefault(source);
}

void AdTool::RequestReward(std::string_view source) {
    LogTag("RequestReward", source);
    // A background request passes false for isTip, so the player sees no loading tip for a video
    // nobody asked to watch.
    if (!isRewardUnlock || IsRewardAvaiable(false)) return;
    GameUtil::TryCatchAction([source] { AdManager::Reward::GetSingleton().Load(source); });
}

void AdTool::RequestBannerDefault(std::string_view source) {
    LogTag("RequestBannerDefault", source);
    // Loading a banner needs the unlock. The native and interstitial requests have no such check
    // and can load while locked; for them the unlock is tested when showing.
    if (!isAdUnlock || IsBannerAvaiable()) return;
    GameUtil::TryCatchAction([source] { AdManager::Banner::GetSingleton().Load(source); });
}

void AdTool::RequestNative(std::string_view source) {
    LogTag("RequestNative", source);
    UGUINativeAdUI* slot = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
    if (IsNativeAvaiable()) return;
    if (!slot) {
        // The load size comes from the slot: without the native-ad canvas there is nothing to fill.
        engine::LogDebug("AdTool RequestNative: no native card slot");
        return;
    }
    // The slot is dereferenced here, which is why the null test above has to return first.
    GameUtil::TryCatchAction([slot, source] {
        AdManager::Native::GetSingleton().Load(*slot, ADDefine::Instance().AD_UNIT_NATIVE_CARD, source, {});
    });
}

void AdTool::RequestIntDefault(std::string_view source) {
    LogTag("RequestIntDefault", source);
    if (IsNormalAvaiable()) return;
    GameUtil::TryCatchAction([source] {
        AdManager::Interstitial::GetSingleton().Load(ADDefine::Instance().AD_UNIT_INT_NORMAL, source);
    });
}

// ---- splash and rewarded video -----------------------------------------------------------------

void AdTool::ShowSplashAD(std::string_view source, Action<> onClose, Action<> onShow) {
    LogTag("ShowSplashAD", source);
    GameUtil::TryCatchAction([&] {
        AdManager::Splash::GetSingleton().Show(ADDefine::Instance().AD_UNIT_SPLASH, source,
                                               std::move(onClose), std::move(onShow));
    });
}

bool AdTool::IsRewardAvaiable(bool isTip) {
    // A query that throws counts as not loaded, so it can lead to the tip as well.
    const bool avaiable =
        GameUtil::TryCatchAction([] { return AdManager::Reward::GetSingleton().isAvaiable(); });
    if (!avaiable && isTip && PushTip) PushTip(std::string(TIP_VIDEO_LOADING), TIP_VIDEO_LOADING_SECONDS);
    return avaiable;
}

bool AdTool::ShowVideo(std::string_view source, Action<> onReward, Action<> onClosedOrFail, Action<> onShow,
                       Action<> onFailed, bool isResume) {
    LogTag("ShowVideo", source);
    // The order matters: with isRewardUnlock false the second test is not reached, and the call
    // returns false without a tip.
    if (!isRewardUnlock || !IsRewardAvaiable(true)) return false;

    // The flag and the pause come before Show. If a handler ran inside Show, setting them
    // afterwards would undo its cleared flag and pause the game again after its resume.
    SetIsShowing(true);
    // Sent whatever isResume says. With isResume false no GAME_RESUME follows from here, so
    // resuming is up to the caller.
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_PAUSE));

    // The failure handler belongs to this show only: once the video has closed (or failed once)
    // a later failed reload must not report this show as failed, nor resume the game again.
    auto showOpen = std::make_shared<bool>(true);

    // A video closed without a reward stops here. Otherwise the global hook runs first, so a count
    // it keeps is up to date when onReward runs.
    Action<bool> rewardHandler([onReward](bool rewarded) {
        if (!rewarded) return;
        if (VideoRewarded) VideoRewarded();
        if (onReward) onReward();
    });
    // showOpen is held through a shared pointer because the handlers are copied: the close and
    // failure handlers must see the same flag.
    Action<> closeHandler([showOpen, isResume, onClosedOrFail] {
        *showOpen = false;
        // The game is resumed and the flag cleared before the caller's callback, so that callback
        // sees IsShowing() false and can start the next step.
        if (isResume) Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
        inst().SetIsShowing(false);
        if (onClosedOrFail) onClosedOrFail();
        AdManager::Common::RunAfter(RELOAD_DELAY, [] {
            AdManager::Common::RunNextTurn([] { inst().RequestReward("RewardAdClosed"); });
        });
    });
    Action<> failHandler([showOpen, isResume, onFailed] {
        if (!*showOpen) return;
        *showOpen = false;
        if (isResume) Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
        // No video is on screen any more.
        inst().SetIsShowing(false);
        // Unlike the close handler, this one schedules no reload; the next video has to come from
        // a later request.
        if (onFailed) onFailed();
    });

    GameUtil::TryCatchAction([&] {
        AdManager::Reward::GetSingleton().Show(source, rewardHandler, closeHandler, onShow, failHandler);
    });
    return true;
}

// ---- interstitials -------------------------------------------------------------------------------

bool AdTool::IsIntUnlock(AdConfig::IntType type) const {
    // Any reader may be empty: the level then counts as 0 and the limits are those of a default
    // AdConfig.
    const AdPacing& pacing = AdPacing::Current();
    const std::int32_t level = pacing.nextLevel ? pacing.nextLevel() : 0;
    const AdConfig config = pacing.adConfig ? pacing.adConfig() : AdConfig();
    switch (type) {
        case AdConfig::IntType::Type1:
            // Reaching the level is enough: with cdt123Level at 10, next level 9 is locked and 10
            // is unlocked.
            return level >= config.cdt123Level;
        case AdConfig::IntType::Type2:
            return level >= config.cdt45Level;
        case AdConfig::IntType::Type3:
            return level >= config.cdt6Level;
    }
    // Reached just for a value outside the three kinds, which counts as unlocked.
    return true;
}

float AdTool::intLimitTime() const {
    const AdPacing& pacing = AdPacing::Current();
    const AdConfig config = pacing.adConfig ? pacing.adConfig() : AdConfig();
    // The balance is in fen and the step levels are compared in yuan: 12345 fen becomes 123.45.
    const float yuan = static_cast<float>(pacing.totalCashFen ? pacing.totalCashFen() : 0) / 100.0f;
    // Tested from the highest step down with a strict comparison, which relies on rising levels.
    // With levels 10, 20 and 30, a balance of 2500 fen (25 yuan) takes step 2, while exactly 2000
    // fen is not above 20 and takes step 1.
    if (yuan > static_cast<float>(config.ControlStep3Lv)) return static_cast<float>(config.ControlStep3Value);
    if (yuan > static_cast<float>(config.ControlStep2Lv)) return static_cast<float>(config.ControlStep2Value);
    if (yuan > static_cast<float>(config.ControlStep1Lv)) return static_cast<float>(config.ControlStep1Value);
    // Balances up to the first step use the base pause, or 120 seconds when no reader is set.
    return static_cast<float>(pacing.intAdTimeDt ? pacing.intAdTimeDt() : 120);
}

bool AdTool::IsTimeLimit(AdConfig::IntType type) const {
    if (!IsIntUnlock(type)) return true;
    // A gap equal to the limit is still too soon. With a limit of 120 and the last close at 300,
    // second 420 is refused and 420.5 is allowed.
    return intLimitTime() >= SecondsSinceStart() - lastShowIntTime;
}

void AdTool::ShowIntAd(AdConfig::IntType intType, std::string_view source, Action<> onClose,
                       Action<> onShow) {
    LogTag("ShowIntAd", source);
    const bool timeLimit = IsTimeLimit(intType);
    // Both refusals run onClose before ShowIntAd returns, so the caller's continuation may run
    // inside this call. lastShowIntTime stays as it was: a refused placement does not restart the
    // pause.
    if (timeLimit || !isAdUnlock) {
        // timeLimit is also true for a locked kind; intUnlock tells the two apart, since true for
        // both means too soon.
        engine::LogDebug("AdTool ShowIntAd refused: locked:{} , timeLimit:{} , intUnlock:{}.", !isAdUnlock,
                         timeLimit, IsIntUnlock(intType));
        if (onClose) onClose();
        return;
    }
    if (!IsNormalAvaiable()) {
        // Nothing loaded: the placements that preload ask for the next one.
        if (onClose) onClose();
        return;
    }
    SetIsShowing(true);
    // Shared by the copies of the handler, so a repeated close is recognised whichever copy is
    // called.
    auto closed = std::make_shared<bool>(false);
    Action<> closeHandler([onClose, closed] {
        if (*closed) return;  // exactly once, even if the plug-in repeats itself
        *closed = true;
        if (onClose) onClose();
        AdTool& tool = inst();
        tool.SetIsShowing(false);
        // The pause counts from the close, so time spent watching the ad is not part of it.
        tool.lastShowIntTime = SecondsSinceStart();
        AdManager::Common::RunAfter(RELOAD_DELAY, [] { inst().RequestIntDefault("IntAdClosed"); });
    });
    GameUtil::TryCatchAction([&] {
        AdManager::Interstitial::GetSingleton().Show(ADDefine::Instance().AD_UNIT_INT_NORMAL, source,
                                                     closeHandler, std::move(onShow));
    });
}

bool AdTool::IsNormalAvaiable() {
    return GameUtil::TryCatchAction([] {
        return AdManager::Interstitial::GetSingleton().isAvaiable(ADDefine::Instance().AD_UNIT_INT_NORMAL);
    });
}

// ---- banner and native card ---------------------------------------------------------------------

bool AdTool::IsBannerAvaiable() {
    return GameUtil::TryCatchAction([] { return AdManager::Banner::GetSingleton().IsAvaiable(); });
}

bool AdTool::ShowBannerDefault(UGUINativeAdUI* tempUI, std::string_view source) {
    LogTag("ShowBannerDefault", source);
    // The null test comes first because tempUI is dereferenced below. isBannerShow keeps a second
    // banner from being shown until HideBannerDefault clears it.
    if (!tempUI || !isAdUnlock || !IsBannerAvaiable() || isBannerShow) return false;
    GameUtil::TryCatchAction(
        [tempUI, source] { AdManager::Banner::GetSingleton().Show(*tempUI, source, {}, {}); });
    isBannerShow = true;
    return true;
}

void AdTool::HideBannerDefault(std::string_view source) {
    LogTag("HideBannerDefault", source);
    // Cleared even if no banner was up, so a hide reopens the way for the next show.
    isBannerShow = false;
    GameUtil::TryCatchAction([source] { AdManager::Banner::GetSingleton().HideBanner(source); });
    // The lambda owns a copy of the text: a string_view could point to freed memory when the delay
    // ends.
    AdManager::Common::RunAfter(RELOAD_DELAY,
                                [again = std::string(source)] { inst().RequestBannerDefault(again); });
}

bool AdTool::IsNativeAvaiable() {
    return GameUtil::TryCatchAction([] {
        return AdManager::Native::GetSingleton().IsAvaiable(ADDefine::Instance().AD_UNIT_NATIVE_CARD);
    });
}

bool AdTool::ShowNativeDefault(UGUINativeAdUI* nativeAd, std::string_view source, Action<> onClose) {
    LogTag("ShowNativeDefault", source);
    // A false result leaves onClose uncalled, unlike ShowIntAd, so the caller must continue by
    // itself. There is no test for a card already up, as there is for banners.
    if (!nativeAd || !isAdUnlock || !IsNativeAvaiable()) return false;
    GameUtil::TryCatchAction([&] {
        AdManager::Native::GetSingleton().Show(*nativeAd, ADDefine::Instance().AD_UNIT_NATIVE_CARD, source,
                                               std::move(onClose));
    });
    return true;
}

void AdTool::HideNativeDefault(std::string_view source) {
    LogTag("HideNativeDefault", source);
    GameUtil::TryCatchAction(
        [] { AdManager::Native::GetSingleton().HideNative(ADDefine::Instance().AD_UNIT_NATIVE_CARD); });
    // The text is copied as for the banner. RequestNative looks the card slot up again when it
    // runs, so a slot that has gone by then is noticed.
    AdManager::Common::RunAfter(RELOAD_DELAY, [again = std::string(source)] { inst().RequestNative(again); });
}
