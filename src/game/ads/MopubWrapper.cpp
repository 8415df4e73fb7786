/*
 * Carries ad traffic both ways between the ad units and the platform side. Commands go down
 * through the wrapper pointer, which SetWrapper or Awake must have filled first, or the call
 * throws. Answers come up as an entry point name and a JSON text: SendMessage finds the bridge in
 * the scene, ReceiveMessage picks the entry point by name, and that entry point decodes the text
 * and calls the listener of its format. A message without a listener is dropped silently.
 */
#include "game/ads/MopubWrapper.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/ADDefine.h"
#include "game/ads/DefaultWrapper.h"
#include "platform/json/BoundedJson.h"

namespace {

// One factory shared by all bridges, empty until SetWrapperFactory is called.
MopubWrapper::WrapperFactory& Factory() {
    static MopubWrapper::WrapperFactory factory;
    return factory;
}

// A missing member and one that is not a string both give an empty text, so {"unitId":7} reads as
// "". Without the type test, get would throw on the number.
std::string MemberText(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

}  // namespace

// ---- platform side ----------------------------------------------------------------------------

void MopubWrapper::SetWrapperFactory(WrapperFactory factory) {
    // Takes effect in later Awake calls; a bridge that already has its platform side keeps it.
    Factory() = std::move(factory);
}

// Takes ownership and destroys the previous side. Passing null leaves the bridge without one, and
// commands throw until another is set.
void MopubWrapper::SetWrapper(std::unique_ptr<IMopubWrapper> platformSide) {
    wrapper = std::move(platformSide);
}

void MopubWrapper::Awake() {
    // A side set before Awake wins over the factory.
    if (wrapper) return;
    if (Factory()) wrapper = Factory()();
    // Covers both an unset factory and one that returned null, so the bridge has a platform side
    // after Awake.
    if (!wrapper) wrapper = std::make_unique<DefaultWrapper>();
}

// ---- commands ---------------------------------------------------------------------------------

namespace {

// Commands reach the platform through this check, so a missing side shows up as an exception and
// not as a null dereference. The loaded queries throw too and do not answer false.
IMopubWrapper& Side(IMopubWrapper* wrapper) {
    // The units catch and log this like any other plug-in failure.
    if (!wrapper) throw std::logic_error("MopubWrapper has no platform side");
    return *wrapper;
}

}  // namespace

void MopubWrapper::Init() {
    const ADDefine& keys = ADDefine::Instance();
    Side(wrapper.get()).Init(keys.AD_APPKEY + "|" + keys.AD_APPID);
}

void MopubWrapper::LoadReward(const std::string& key) {
    Side(wrapper.get()).LoadRewardVideo(key);
}
void MopubWrapper::ShowReward(const std::string& key) {
    Side(wrapper.get()).ShowRewardVideo(key);
}
bool MopubWrapper::IsRewardLoaded(const std::string& key) {
    return Side(wrapper.get()).IsRewardVideoLoaded(key);
}

void MopubWrapper::LoadInterstitial(const std::string& key) {
    Side(wrapper.get()).LoadInterstitial(key);
}
void MopubWrapper::ShowInterstitial(const std::string& key) {
    Side(wrapper.get()).ShowInterstitial(key);
}
bool MopubWrapper::IsInterstitialLoaded(const std::string& key) {
    return Side(wrapper.get()).IsInterstitialLoaded(key);
}

void MopubWrapper::LoadBanner(const std::string& key) {
    Side(wrapper.get()).LoadBanner(key);
}
void MopubWrapper::ShowBanner(const std::string& key, const AdRect& rect) {
    Side(wrapper.get()).ShowBanner(key, rect);
}
void MopubWrapper::HideBanner(const std::string& key) {
    Side(wrapper.get()).HideBanner(key);
}
bool MopubWrapper::IsBannerLoaded(const std::string& key) {
    return Side(wrapper.get()).IsBannerLoaded(key);
}

void MopubWrapper::ShowSplash(const std::string& key) {
    Side(wrapper.get()).ShowSplashAD(key);
}

void MopubWrapper::LoadNative(const std::string& key, int width, int height) {
    // Native commands serve the card unit alone. Any other id is ignored without an error, and
    // without a platform side it does not throw either, because Side is not reached.
    if (key == ADDefine::Instance().AD_UNIT_NATIVE_CARD)
        Side(wrapper.get()).LoadNativeCard(key, width, height);
}

// The position and size are copied into the rectangle unchanged, so the caller must already have
// converted them to AdRect's screen pixels with a top-left origin.
void MopubWrapper::ShowNative(const std::string& key, engine::Vector2 rootPos, engine::Vector2 rootSize) {
    if (key == ADDefine::Instance().AD_UNIT_NATIVE_CARD)
        Side(wrapper.get()).ShowNativeCard(key, AdRect{rootPos.x, rootPos.y, rootSize.x, rootSize.y});
}

void MopubWrapper::HideNative(const std::string& key) {
    if (key == ADDefine::Instance().AD_UNIT_NATIVE_CARD) Side(wrapper.get()).HideNativeCard(key);
}

bool MopubWrapper::IsNativeLoaded(const std::string& key) {
    // Another unit id answers false, which a caller cannot tell from a card that has not loaded
    // yet.
    if (key == ADDefine::Instance().AD_UNIT_NATIVE_CARD) return Side(wrapper.get()).IsNativeCardLoaded(key);
    return false;
}

void MopubWrapper::SetNativeListener(const std::string& key, NativeAdListener* listener) {
    (void)key;  // one listener serves every native unit
    // The first listener that is not null stays and later calls change nothing. The pointer is not
    // owned, so the listener must live as long as messages can arrive.
    if (!_nativeAdListener) _nativeAdListener = listener;
}

// ---- messages ---------------------------------------------------------------------------------

bool MopubWrapper::ParseRewardedFlag(std::string_view text) {
    constexpr std::string_view TRUE_TEXT = "true";
    // Equal lengths keep the index below in range for both texts, and rule out "", "1" and "true "
    // at once.
    if (text.size() != TRUE_TEXT.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Folds just the ASCII capitals, independent of the locale: "True" and "TRUE" count as
        // rewarded.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != TRUE_TEXT[i]) return false;
    }
    return true;
}

std::optional<MopubWrapper::Fields> MopubWrapper::Decode(std::string_view method, std::string_view message) {
    nlohmann::json parsed = platform::ParseBoundedJson(message);
    // Valid JSON of another shape, such as [1] or "x", is dropped as well, since the members are
    // looked up by name.
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::LogError("MopubWrapper {}: not a JSON object, dropped: {}", method, message);
        return std::nullopt;
    }
    // The fields own their texts, so they outlive the parsed document. Absent members stay empty:
    // a load message simply has no errorMsg, and a close without isRewarded counts as not
    // rewarded.
    Fields fields;
    fields.unitId = MemberText(parsed, "unitId");
    fields.errorMsg = MemberText(parsed, "errorMsg");
    fields.adInfoStr = MemberText(parsed, "adInfoStr");
    fields.isRewarded = MemberText(parsed, "isRewarded");
    return fields;
}

// Logs the text as it came, without Decode, so it need not be JSON. No listener is told.
void MopubWrapper::OnInitFinish(std::string_view message) {
    engine::LogDebug("Mopub Init Result:{}", message);
}

// Each entry point: decode, then call the format's listener if one is set.
#define LYRICANTO_AD_ENTRY(Entry, Slot, Call)            \
    void MopubWrapper::Entry(std::string_view message) { \
        auto fields = Decode(#Entry, message);           \
        if (!fields || !Slot) return;                    \
        const Fields& f = *fields;                       \
        (void)f;                                         \
        Slot->Call;                                      \
    }

// Decoding comes before the listener test, so a malformed message is logged even when nobody
// listens. The texts passed on live in a local of the entry point: a listener that needs them
// after its call must copy them. The rewarded close is the one entry that converts a field,
// turning the flag text into a bool.
LYRICANTO_AD_ENTRY(onNativeLoad, _nativeAdListener, OnNativeLoad(f.unitId))
LYRICANTO_AD_ENTRY(onNativeFail, _nativeAdListener, OnNativeFail(f.unitId, f.errorMsg))
LYRICANTO_AD_ENTRY(onNativeImpression, _nativeAdListener, OnNativeImpression(f.unitId, f.adInfoStr))
LYRICANTO_AD_ENTRY(onNativeClick, _nativeAdListener, OnNativeClick(f.unitId))
LYRICANTO_AD_ENTRY(onNativeClose, _nativeAdListener, OnNativeClose(f.unitId))
LYRICANTO_AD_ENTRY(OnRewardAdLoad, _rewardAdListener, OnRewardAdLoad(f.unitId))
LYRICANTO_AD_ENTRY(OnRewardAdFail, _rewardAdListener, OnRewardAdFail(f.unitId, f.errorMsg))
LYRICANTO_AD_ENTRY(OnRewardAdImpression, _rewardAdListener, OnRewardAdImpression(f.unitId, f.adInfoStr))
LYRICANTO_AD_ENTRY(OnRewardAdClick, _rewardAdListener, OnRewardAdClick(f.unitId))
LYRICANTO_AD_ENTRY(OnRewardAdClose, _rewardAdListener,
                   OnRewardAdClose(f.unitId, ParseRewardedFlag(f.isRewarded)))
LYRICANTO_AD_ENTRY(OnInterstitialLoad, _interstitialListener, OnInterstitialLoad(f.unitId))
LYRICANTO_AD_ENTRY(OnInterstitialFail, _interstitialListener, OnInterstitialFail(f.unitId, f.errorMsg))
LYRICANTO_AD_ENTRY(OnInterstitialImpression, _interstitialListener,
                   OnInterstitialImpression(f.unitId, f.adInfoStr))
LYRICANTO_AD_ENTRY(OnInterstitialClick, _interstitialListener, OnInterstitialClick(f.unitId))
LYRICANTO_AD_ENTRY(OnInterstitialClose, _interstitialListener, OnInterstitialClose(f.unitId))
LYRICANTO_AD_ENTRY(OnBannerLoad, _BannerListener, OnBannerLoad(f.unitId))
LYRICANTO_AD_ENTRY(OnBannerFail, _BannerListener, OnBannerFail(f.unitId, f.errorMsg))
LYRICANTO_AD_ENTRY(OnBannerImpression, _BannerListener, OnBannerImpression(f.unitId, f.adInfoStr))
LYRICANTO_AD_ENTRY(OnBannerClick, _BannerListener, OnBannerClick(f.unitId))
LYRICANTO_AD_ENTRY(OnBannerClose, _BannerListener, OnBannerClose(f.unitId))
LYRICANTO_AD_ENTRY(OnSplashLoad, _SplashListener, OnSplashLoad(f.unitId))
LYRICANTO_AD_ENTRY(OnSplashFail, _SplashListener, OnSplashFail(f.unitId, f.errorMsg))
LYRICANTO_AD_ENTRY(OnSplashImpression, _SplashListener, OnSplashImpression(f.unitId, f.adInfoStr))
LYRICANTO_AD_ENTRY(OnSplashClick, _SplashListener, OnSplashClick(f.unitId))
LYRICANTO_AD_ENTRY(OnSplashClose, _SplashListener, OnSplashClose(f.unitId))

#undef LYRICANTO_AD_ENTRY

bool MopubWrapper::ReceiveMessage(std::string_view method, std::string_view message) {
    using Entry = void (MopubWrapper::*)(std::string_view);
    // The number must match the rows. Too many rows do not compile; too few leave a last row with
    // an empty name and a null pointer, which an empty method name would match and call.
    static constexpr std::array<std::pair<std::string_view, Entry>, 26> ENTRIES{{
        {"OnInitFinish", &MopubWrapper::OnInitFinish},
        {"onNativeLoad", &MopubWrapper::onNativeLoad},
        {"onNativeFail", &MopubWrapper::onNativeFail},
        {"onNativeImpression", &MopubWrapper::onNativeImpression},
        {"onNativeClick", &MopubWrapper::onNativeClick},
        {"onNativeClose", &MopubWrapper::onNativeClose},
        {"OnRewardAdLoad", &MopubWrapper::OnRewardAdLoad},
        {"OnRewardAdFail", &MopubWrapper::OnRewardAdFail},
        {"OnRewardAdImpression", &MopubWrapper::OnRewardAdImpression},
        {"OnRewardAdClick", &MopubWrapper::OnRewardAdClick},
        {"OnRewardAdClose", &MopubWrapper::OnRewardAdClose},
        {"OnInterstitialLoad", &MopubWrapper::OnInterstitialLoad},
        {"OnInterstitialFail", &MopubWrapper::OnInterstitialFail},
        {"OnInterstitialImpression", &MopubWrapper::OnInterstitialImpression},
        {"OnInterstitialClick", &MopubWrapper::OnInterstitialClick},
        {"OnInterstitialClose", &MopubWrapper::OnInterstitialClose},
        {"OnBannerLoad", &MopubWrapper::OnBannerLoad},
        {"OnBannerFail", &MopubWrapper::OnBannerFail},
        {"OnBannerImpression", &MopubWrapper::OnBannerImpression},
        {"OnBannerClick", &MopubWrapper::OnBannerClick},
        {"OnBannerClose", &MopubWrapper::OnBannerClose},
        {"OnSplashLoad", &MopubWrapper::OnSplashLoad},
        {"OnSplashFail", &MopubWrapper::OnSplashFail},
        {"OnSplashImpression", &MopubWrapper::OnSplashImpression},
        {"OnSplashClick", &MopubWrapper::OnSplashClick},
        {"OnSplashClose", &MopubWrapper::OnSplashClose},
    }};
    for (const auto& [name, entry] : ENTRIES) {
        // The match is exact, including case: the native names begin with a small "on", so
        // "OnNativeLoad" finds nothing.
        if (name == method) {
            (this->*entry)(message);
            // True means the name is known. The message may still have been dropped as malformed
            // or for want of a listener.
            return true;
        }
    }
    // Lets SendMessage log the unknown name as a message without a receiver.
    return false;
}

bool MopubWrapper::SendMessage(std::string_view objectName, std::string_view method,
                               std::string_view message) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    // Each lookup passes null on to the next, so a missing engine, object or component ends in the
    // same test below.
    engine::GameObject* target = engine ? engine->Scenes().FindByPath(objectName) : nullptr;
    MopubWrapper* bridge = target ? target->GetComponent<MopubWrapper>() : nullptr;
    // One warning covers a bridge that was not found and a name it does not know; the log shows
    // the object and method to tell them apart.
    if (!bridge || !bridge->ReceiveMessage(method, message)) {
        engine::LogWarning("SendMessage {}.{}: no receiver", objectName, method);
        return false;
    }
    return true;
}
