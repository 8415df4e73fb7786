/*
 * Translates the ad bridge's calls into static Java calls made through IJavaBridge. Loads, shows
 * and hides are packed into closures and handed to _queue, while the loaded queries skip the queue
 * and return their answer directly. Most commands share Command or CommandWithRect and differ only
 * in class and method name. Nothing about the state of an ad is kept here, so each query asks the
 * Java side again.
 */
#include "game/ads/android/AndroidWrapper.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"

namespace {

// Without an engine the action is dropped, not run at once or kept for later.
void RunAtNextFrame(std::function<void()> action) {
    if (engine::Engine* engine = engine::Engine::CurrentOrNull())
        engine->GetScheduler().RunNextFrame(std::move(action));
}

}  // namespace

AndroidWrapper::AndroidWrapper(IJavaBridge& jni, MainThreadQueue queue)
    : _jni(jni), _queue(queue ? std::move(queue) : MainThreadQueue(&RunAtNextFrame)) {
    // These calls are made directly, not through the queue, so the objects are requested before
    // any queued command runs. The results are ignored: a missing class does not stop
    // construction.
    for (const char* className : {AD_MANAGER_CLASS, INTERSTITIAL_CLASS, REWARD_VIDEO_CLASS, BANNER_CLASS,
                                  NATIVE_CARD_CLASS, NATIVE_BANNER_CLASS, NATIVE_VIDEO_CLASS})
        _jni.NewObject(className);
}

void AndroidWrapper::Command(const char* className, const char* method, const std::string& key) {
    // The closure runs after this method has returned, so it owns a copy of the key. It holds the
    // bridge by reference, not the wrapper, so the bridge must still exist when it runs. The class
    // and method names are kept as bare pointers, so callers must pass literals or constants.
    _queue([&jni = _jni, className, method, key] {
        const std::array<JavaArg, 1> args{key};
        jni.CallStatic(className, method, args);
    });
}

void AndroidWrapper::CommandWithRect(const char* className, const char* method, const std::string& key,
                                     const AdRect& rect) {
    // The rectangle becomes JSON now, not in the next frame, so later changes to the caller's
    // rectangle have no effect.
    _queue([&jni = _jni, className, method, key, json = rect.ToJson()] {
        const std::array<JavaArg, 2> args{key, json};
        jni.CallStatic(className, method, args);
    });
}

// The plug-in classes queried here share the method name IsLoaded, so only the class varies. A
// failed call reads as not loaded.
bool AndroidWrapper::Query(const char* className, const std::string& key) {
    const std::array<JavaArg, 1> args{key};
    return _jni.CallStaticBoolean(className, "IsLoaded", args);
}

void AndroidWrapper::Init(const std::string& key) {
    Command(AD_MANAGER_CLASS, "Init", key);
}
void AndroidWrapper::ShowSplashAD(const std::string& key) {
    Command(AD_MANAGER_CLASS, "ShowSplashAD", key);
}

void AndroidWrapper::LoadInterstitial(const std::string& key) {
    Command(INTERSTITIAL_CLASS, "Load", key);
}
void AndroidWrapper::ShowInterstitial(const std::string& key) {
    Command(INTERSTITIAL_CLASS, "Show", key);
}
bool AndroidWrapper::IsInterstitialLoaded(const std::string& key) {
    return Query(INTERSTITIAL_CLASS, key);
}

void AndroidWrapper::LoadRewardVideo(const std::string& key) {
    Command(REWARD_VIDEO_CLASS, "Load", key);
}
void AndroidWrapper::ShowRewardVideo(const std::string& key) {
    Command(REWARD_VIDEO_CLASS, "Show", key);
}
bool AndroidWrapper::IsRewardVideoLoaded(const std::string& key) {
    return Query(REWARD_VIDEO_CLASS, key);
}

void AndroidWrapper::LoadBanner(const std::string& key) {
    Command(BANNER_CLASS, "Load", key);
}
void AndroidWrapper::ShowBanner(const std::string& key, const AdRect& rect) {
    CommandWithRect(BANNER_CLASS, "Show", key, rect);
}
bool AndroidWrapper::IsBannerLoaded(const std::string& key) {
    return Query(BANNER_CLASS, key);
}
void AndroidWrapper::HideBanner(const std::string& key) {
    Command(BANNER_CLASS, "Hide", key);
}

void AndroidWrapper::LoadNativeCard(const std::string& key, int width, int height) {
    // Queued by hand because Command carries only a key. The Java method receives key, width and
    // height in this order, the sizes as 32-bit integers.
    _queue([&jni = _jni, key, width, height] {
        const std::array<JavaArg, 3> args{key, static_cast<std::int32_t>(width),
                                          static_cast<std::int32_t>(height)};
        jni.CallStatic(NATIVE_CARD_CLASS, "Load", args);
    });
}
void AndroidWrapper::ShowNativeCard(const std::string& key, const AdRect& rect) {
    CommandWithRect(NATIVE_CARD_CLASS, "Show", key, rect);
}
bool AndroidWrapper::IsNativeCardLoaded(const std::string& key) {
    return Query(NATIVE_CARD_CLASS, key);
}
// The plug-in hides native cards through its manager class.
void AndroidWrapper::HideNativeCard(const std::string& key) {
    Command(AD_MANAGER_CLASS, "HideNativeCard", key);
}
