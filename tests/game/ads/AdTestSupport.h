/*
 * Joins a scripted plug-in and a set of recorders to the process-wide hooks of the ad code, so a
 * test can act on both ends of the bridge. A call on Tool() travels through MopubWrapper to the
 * plug-in and lands in its calls list; the test answers with Send, then runs frames so that
 * deferred handlers fire. The constructor installs lambdas that capture the fixture, and the
 * destructor removes them while the captured fields still exist. A hook added to one belongs in
 * the other as well.
 */
#pragma once
// A headless game world for the ad tests: the engine on a manual clock, the packaged resources
// (the native-ad canvas), an in-memory preference store, a recording analytics service, known
// unit ids, pacing inputs the test sets, captured tips and bus posts, and a scriptable ad plug-in
// behind the bridge that records every command and answers only through the bridge's message
// entry points, as the real plug-in does.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Screen.h"
#include "game/ads/ADDefine.h"
#include "game/ads/AdComponents.h"
#include "game/ads/AdPacing.h"
#include "game/ads/AdTool.h"
#include "game/ads/IMopubWrapper.h"
#include "game/ads/MopubWrapper.h"
#include "game/ads/UGUINativeAdRoot.h"
#include "game/ads/UGUINativeAdUI.h"
#include "game/config/LocalCfgManager.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/support/EngineFixture.h"
#include "game/util/GameUtil.h"
#include "platform/Services.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/support/RecordingAnalytics.h"

namespace ads_test {

// Each ad format has its own unit id, so the text of a recorded command shows which key the ad
// code picked.
inline constexpr const char* KEY_CONFIG = R"({"AD_APPID":"app-id","AD_APPKEY":"app-key",
    "AD_UNIT_INT_NORMAL":"unit-int","AD_UNIT_REWARD":"unit-reward","AD_UNIT_BANNER":"unit-banner",
    "AD_UNIT_NATIVE_CARD":"unit-card","AD_UNIT_SPLASH":"unit-splash","AD_UNIT_NATIVE_BANNER":"unit-nbanner",
    "AD_UNIT_NATIVE_FULL":"unit-nfull"})";
inline constexpr const char* SAMPLE_AD_INFO = R"({"networkName":"test"})";

using test::RecordingAnalytics;
using test::TrackedEvent;

// The ad plug-in as the tests script it: commands are recorded; loaded flags are set by the test;
// messages go to the bridge by entry-point name.
class ScriptedPlugin : public IMopubWrapper {
public:
    // Commands in order of arrival, arguments included, so a test can compare the whole sequence.
    // Loaded queries leave no entry here.
    std::vector<std::string> calls;
    std::vector<AdRect> shownRects;
    // No command changes these flags: a Load does not set one and a Show does not clear it. A test
    // flips them by hand to play a fill or a used-up ad.
    bool interstitialLoaded = false;
    bool rewardLoaded = false;
    bool bannerLoaded = false;
    bool nativeLoaded = false;
    bool throwOnQuery = false;

    // A fatal assertion leaves just this function, so after a refused message the calling test is
    // marked failed but still runs on.
    static void Send(const std::string& method, const std::string& json) {
        ASSERT_TRUE(MopubWrapper::SendMessage(MopubWrapper::OBJECT_NAME, method, json)) << method;
    }
    // The list alternates keys and values; this is the smallest message, a unit id with no further
    // fields.
    static std::string Unit(const std::string& unitId) {
        return GameUtil::ConvertKeyValue2Json({"unitId", unitId});
    }

    // Matches the full text with its arguments: "LoadBanner(unit-banner)" is counted, a bare
    // "LoadBanner" gives 0.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    void Init(const std::string& key) override { calls.push_back("Init(" + key + ")"); }
    void ShowSplashAD(const std::string& key) override { calls.push_back("ShowSplashAD(" + key + ")"); }
    void LoadInterstitial(const std::string& key) override {
        calls.push_back("LoadInterstitial(" + key + ")");
    }
    void ShowInterstitial(const std::string& key) override {
        calls.push_back("ShowInterstitial(" + key + ")");
    }
    // The unit id is ignored in the loaded queries; one flag answers for its whole format.
    bool IsInterstitialLoaded(const std::string&) override { return Query(interstitialLoaded); }
    void LoadRewardVideo(const std::string& key) override { calls.push_back("LoadRewardVideo(" + key + ")"); }
    void ShowRewardVideo(const std::string& key) override { calls.push_back("ShowRewardVideo(" + key + ")"); }
    bool IsRewardVideoLoaded(const std::string&) override { return Query(rewardLoaded); }
    void LoadBanner(const std::string& key) override { calls.push_back("LoadBanner(" + key + ")"); }
    void ShowBanner(const std::string& key, const AdRect& rect) override {
        calls.push_back("ShowBanner(" + key + "," + rect.ToJson() + ")");
        shownRects.push_back(rect);
    }
    bool IsBannerLoaded(const std::string&) override { return Query(bannerLoaded); }
    void HideBanner(const std::string& key) override { calls.push_back("HideBanner(" + key + ")"); }
    void LoadNativeCard(const std::string& key, int width, int height) override {
        calls.push_back("LoadNativeCard(" + key + "," + std::to_string(width) + "," + std::to_string(height) +
                        ")");
    }
    void ShowNativeCard(const std::string& key, const AdRect& rect) override {
        calls.push_back("ShowNativeCard(" + key + "," + rect.ToJson() + ")");
        shownRects.push_back(rect);
    }
    bool IsNativeCardLoaded(const std::string&) override { return Query(nativeLoaded); }
    void HideNativeCard(const std::string& key) override { calls.push_back("HideNativeCard(" + key + ")"); }

private:
    // The throw comes first, so a flag set to true cannot hide a scripted failure.
    bool Query(bool value) const {
        if (throwOnQuery) throw std::runtime_error("plug-in query failed");
        return value;
    }
};

class AdsFixture : public EngineFixture {
protected:
    AdsFixture() : resources_(LYRICANTO_SOURCE_DIR "/assets") {
        ADDefine::SetKeyConfigProvider([] { return std::optional<std::string>(KEY_CONFIG); });
        // Ids cached under an earlier provider would outlive the switch, so the cache is dropped
        // once the new provider is in place.
        ADDefine::ResetCache();
        services_.preferences = &preferences_;
        services_.saveFile = saveFile_.get();
        services_.eventAnalytics = &analytics_;
        // The service pointers are filled in before the scope is built from them.
        scope_ = std::make_unique<platform::ScopedServices>(services_);
        RegisterAdComponents(engine::ComponentRegistry::Default());
        engine::Resources::SetCurrent(&resources_);
        // The banner test depends on this size: a strip 240 high at the bottom starts at 1920 -
        // 240 = 1680.
        engine::Screen::SetSize(1080, 1920);
        LocalCfgManager::GetSingleton().SetTestCfg(SAMPLE_AD_INFO);

        AdPacing& pacing = AdPacing::Current();
        // Read at call time, so a test may change level or cashFen at any point after
        // construction.
        pacing.nextLevel = [this] { return level; };
        pacing.totalCashFen = [this] { return cashFen; };
        pacing.adConfig = [] { return AdConfig(); };
        pacing.intAdTimeDt = [] { return 120; };
        AdTool::PushTip = [this](const std::string& content, float seconds) {
            // A tip becomes "content|seconds"; a whole number prints without decimals, as in "|2".
            tips.push_back(content + "|" + GameUtil::Format("{0}", seconds));
        };

        RegisterScene("AdTest", [](engine::Scene&) {});
        LoadScene("AdTest");
        UsePlugin(std::make_unique<ScriptedPlugin>());
        // The three listeners write to one list, which lets a test check order across message
        // types. Each any_cast must name the exact type posted, or it throws.
        Message::AddListener(MsgType::GAME_PLAY_STATE, MessageListener([this](const std::any& payload) {
                                 posts.push_back(std::string("GAME_PLAY_STATE:") +
                                                 ToString(std::any_cast<MsgSubType>(payload)));
                             }));
        Message::AddListener(MsgType::ADS_WATCH_CHANGE, MessageListener([this](const std::any& payload) {
                                 posts.push_back(std::string("ADS_WATCH_CHANGE:") +
                                                 (std::any_cast<bool>(payload) ? "true" : "false"));
                             }));
        Message::AddListener(
            MsgType::AD_CLICK, MessageListener([this](const std::any& payload) {
                posts.push_back(std::string("AD_CLICK:") + ToString(std::any_cast<MsgSubType>(payload)));
            }));
    }

    ~AdsFixture() override {
        Message::RemoveAllListeners();
        MopubWrapper::SetWrapperFactory({});
        AdPacing::Reset();
        AdTool::PushTip = nullptr;
        AdTool::VideoRewarded = nullptr;
        engine::Resources::SetCurrent(nullptr);
        // Ends the service override while the stores it points to are still alive.
        scope_.reset();
        ADDefine::SetKeyConfigProvider({});
        ADDefine::ResetCache();
        engine::Screen::SetSize(540, 960);
    }

    // Puts a platform side behind the bridge (made now if needed).
    template <class T>
    T* UsePlugin(std::unique_ptr<T> plugin) {
        // Taken before the move, which leaves the unique_ptr empty. The bridge owns the plug-in
        // from then on; for a type other than ScriptedPlugin, work with the returned pointer, not
        // with Plugin().
        T* raw = plugin.get();
        MopubWrapper::GetSingleton()->SetWrapper(std::move(plugin));
        if constexpr (std::is_same_v<T, ScriptedPlugin>) plugin_ = raw;
        return raw;
    }

    ScriptedPlugin& Plugin() { return *plugin_; }
    AdTool& Tool() { return AdTool::inst(); }

    void Frames(int count = 2) {
        for (int i = 0; i < count; ++i)
            Engine().RunFrame();
    }
    // Lets real (and game) time pass, a frame at a time.
    void RunFor(double seconds) {
        // Counts 60 frames to the second, rounded to the nearest: 0.15 s gives 9 frames, 0.2 s
        // gives 12. Zero still runs one.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        Frames(frames < 1 ? 1 : frames);
    }
    float Now() const { return const_cast<AdsFixture*>(this)->Engine().GetTime().RealtimeSinceStartup(); }

    // High enough for every level limit in the gate cases, the highest being 80, so other tests
    // need not set it.
    std::int32_t level = 100;
    std::int32_t cashFen = 0;
    std::vector<std::string> tips;
    std::vector<std::string> posts;
    RecordingAnalytics analytics_;
    platform::MemoryPreferenceStore preferences_;
    // Outlives AdTool::ResetInstance, so a value written by one AdTool instance can be read by the
    // next.
    std::unique_ptr<platform::SaveFileStore> saveFile_ = platform::SaveFileStore::InMemory();

private:
    engine::Resources resources_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
    // Borrowed from the bridge, never deleted here.
    ScriptedPlugin* plugin_ = nullptr;
};

}  // namespace ads_test
