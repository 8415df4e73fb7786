/*
 * Plays the part of an ad plug-in by turning commands into the JSON messages the bridge
 * understands. Interstitial and rewarded commands also keep a loaded flag, which the matching
 * queries return. Messages leave through Send and the messenger; the default one posts them to
 * MopubWrapper::SendMessage, from where they reach the ad units' listeners.
 */
#include "game/ads/DefaultWrapper.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/ads/MopubWrapper.h"
#include "game/config/LocalCfgManager.h"
#include "game/util/GameUtil.h"

namespace {

// The ad-info text the simulated impressions carry (the packaged "textCfg").
const std::string& SampleAdInfo() {
    return LocalCfgManager::GetSingleton().GetTestCfg();
}

}  // namespace

DefaultWrapper::DefaultWrapper()
    : DefaultWrapper([](std::string_view method, const std::string& message) {
          // A real plug-in answers later, never inside the command: answered at once, a load's
          // response would be logged before its request, with no source yet.
          auto deliver = [method = std::string(method), message] {
              // Works on the closure's own copies of the name and text, since the caller's may be
              // gone by the next frame.
              MopubWrapper::SendMessage(MopubWrapper::OBJECT_NAME, method, message);
          };
          if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
              engine->GetScheduler().RunNextFrame(std::move(deliver));
          } else {
              deliver();
          }
      }) {}

DefaultWrapper::DefaultWrapper(Messenger messenger) : _messenger(std::move(messenger)) {}

void DefaultWrapper::Send(std::string_view method, const std::string& message) const {
    // With an empty messenger the message is dropped, but the loaded flags still change.
    if (_messenger) _messenger(method, message);
}

void DefaultWrapper::Init(const std::string&) {}

void DefaultWrapper::ShowSplashAD(const std::string& key) {
    // A splash is answered by its close alone, with no load or impression message before it.
    Send("OnSplashClose", GameUtil::ConvertKeyValue2Json({"unitId", key}));
}

void DefaultWrapper::LoadInterstitial(const std::string& key) {
    // The flags are set before the message goes out, so a listener that queries from inside it
    // finds the ad loaded.
    isInterstitialLoaded = true;
    isRewardLoaded = true;
    Send("OnInterstitialLoad", GameUtil::ConvertKeyValue2Json({"unitId", key}));
}

void DefaultWrapper::ShowInterstitial(const std::string& key) {
    const std::string message = GameUtil::ConvertKeyValue2Json({"unitId", key, "adInfoStr", SampleAdInfo()});
    Send("OnInterstitialImpression", message);
    Send("OnInterstitialClose", message);
    // With the default messenger and a running engine the flag is already down when the close
    // arrives a frame later, so a request made then loads again.
    isInterstitialLoaded = false;
}

// The unit id is ignored: one flag stands for every interstitial unit.
bool DefaultWrapper::IsInterstitialLoaded(const std::string&) {
    return isInterstitialLoaded;
}

void DefaultWrapper::LoadRewardVideo(const std::string& key) {
    isRewardLoaded = true;
    Send("OnRewardAdLoad", GameUtil::ConvertKeyValue2Json({"unitId", key}));
}

void DefaultWrapper::ShowRewardVideo(const std::string& key) {
    // The reward flag travels as the text "true", because the bridge reads string members and
    // would take a JSON boolean as empty.
    Send("OnRewardAdClose",
         GameUtil::ConvertKeyValue2Json({"unitId", key, "isRewarded", "true", "adInfoStr", SampleAdInfo()}));
    isRewardLoaded = false;
}

bool DefaultWrapper::IsRewardVideoLoaded(const std::string&) {
    return isRewardLoaded;
}

// The banner and native commands send no message, so listeners of those formats hear nothing from
// this class.
void DefaultWrapper::LoadBanner(const std::string&) {}
void DefaultWrapper::ShowBanner(const std::string&, const AdRect&) {}
bool DefaultWrapper::IsBannerLoaded(const std::string&) {
    return true;
}
void DefaultWrapper::HideBanner(const std::string&) {}
void DefaultWrapper::LoadNativeCard(const std::string&, int, int) {}
void DefaultWrapper::ShowNativeCard(const std::string&, const AdRect&) {}
bool DefaultWrapper::IsNativeCardLoaded(const std::string&) {
    return true;
}
void DefaultWrapper::HideNativeCard(const std::string&) {}
