/*
 * Plays an ad plug-in that starts up normally but never has an ad. Each load and show posts the
 * fail message of its ad kind, and the loaded queries answer false. No state is kept, so the calls
 * may come in any order and repeated ones each get their own message.
 */
#include "game/ads/desktop/NoFillAdPlugin.h"

#include "game/ads/desktop/DesktopAdMessages.h"

namespace {

// The key goes back as unitId, so the receiver can tell which unit failed.
void Fail(const char* method, const std::string& key) {
    DesktopAdMessages::Post(method, DesktopAdMessages::Failure(key, NoFillAdPlugin::NO_FILL));
}

}  // namespace

// Initialisation reports success, so the game gets past start-up and meets the failures at load
// time.
void NoFillAdPlugin::Init(const std::string&) {
    DesktopAdMessages::Post("OnInitFinish", "{\"success\":\"true\"}");
}

void NoFillAdPlugin::ShowSplashAD(const std::string& key) {
    Fail("OnSplashFail", key);
}

void NoFillAdPlugin::LoadInterstitial(const std::string& key) {
    Fail("OnInterstitialFail", key);
}
// A show without a loaded ad fails with the same message as a load, so the caller still gets an
// answer.
void NoFillAdPlugin::ShowInterstitial(const std::string& key) {
    Fail("OnInterstitialFail", key);
}
bool NoFillAdPlugin::IsInterstitialLoaded(const std::string&) {
    return false;
}

void NoFillAdPlugin::LoadRewardVideo(const std::string& key) {
    Fail("OnRewardAdFail", key);
}
void NoFillAdPlugin::ShowRewardVideo(const std::string& key) {
    Fail("OnRewardAdFail", key);
}
bool NoFillAdPlugin::IsRewardVideoLoaded(const std::string&) {
    return false;
}

void NoFillAdPlugin::LoadBanner(const std::string& key) {
    Fail("OnBannerFail", key);
}
void NoFillAdPlugin::ShowBanner(const std::string& key, const AdRect&) {
    Fail("OnBannerFail", key);
}
bool NoFillAdPlugin::IsBannerLoaded(const std::string&) {
    return false;
}
// No banner can be up, so there is nothing to hide and no message is sent.
void NoFillAdPlugin::HideBanner(const std::string&) {}

void NoFillAdPlugin::LoadNativeCard(const std::string& key, int, int) {
    Fail("onNativeFail", key);
}
void NoFillAdPlugin::ShowNativeCard(const std::string& key, const AdRect&) {
    Fail("onNativeFail", key);
}
bool NoFillAdPlugin::IsNativeCardLoaded(const std::string&) {
    return false;
}
void NoFillAdPlugin::HideNativeCard(const std::string&) {}
