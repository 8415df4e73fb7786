/*
 * Boots a headless game for a launch test and takes it down again, with the platform services
 * replaced by objects the test owns. The constructor clears process-wide state, fills the service
 * table, opens its scope, builds the resources and hooks the HTTP transport and the preference
 * store into the engine's frame, so a test moves everything on by running frames. The ad plug-in
 * keeps its mode and command list in statics, because the bridge's factory creates the instances
 * out of the test's reach.
 */
#include "game/launch/support/LaunchWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/SceneLayouts.h"
#include "game/ads/ADDefine.h"
#include "game/ads/AdTool.h"
#include "game/ads/MopubWrapper.h"
#include "game/config/CorvexConfig.h"
#include "game/launch/GameSetup.h"
#include "game/launch/Message.h"
#include "game/launch/SingletonRegistry.h"
#include "game/support/GameResources.h"
#include "game/server/UserSetting.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {

// Called at both ends of a fixture's life, because this state belongs to the process and outlasts
// the fixture.
void FreshProcessState() {
    singleton_registry::ResetAll();
    Message::RemoveAllListeners();
    ADDefine::ResetCache();
    AdTool::ResetInstance();
    UserSetting::SetToken("");
    engine::Input::Reset();
    // The launch switches the log off; later tests log again.
    engine::Log::SetEnabled(true);
}

}  // namespace

// ---- the test ad plug-in -----------------------------------------------------------------------

void TestAdPlugin::ShowSplashAD(const std::string& key) {
    // The base class is not called, so in StaysOpen mode nothing answers until the test calls
    // CloseSplash. In FailsToLoad mode the failure message goes out before this call returns.
    commands.push_back("ShowSplashAD");
    if (splash == Splash::FailsToLoad)
        MopubWrapper::GetSingleton()->OnSplashFail(
            GameUtil::ConvertKeyValue2Json({"unitId", key, "errorMsg", "no fill"}));
}

void TestAdPlugin::ShowInterstitial(const std::string& key) {
    commands.push_back("ShowInterstitial");
    DefaultWrapper::ShowInterstitial(key);
}

void TestAdPlugin::LoadInterstitial(const std::string& key) {
    commands.push_back("LoadInterstitial");
    DefaultWrapper::LoadInterstitial(key);
}

void TestAdPlugin::CloseSplash() {
    MopubWrapper::GetSingleton()->OnSplashClose(
        GameUtil::ConvertKeyValue2Json({"unitId", ADDefine::Instance().AD_UNIT_SPLASH}));
}

int TestAdPlugin::Count(const std::string& command) {
    int n = 0;
    for (const std::string& c : commands)
        n += c == command ? 1 : 0;
    return n;
}

// ---- the world ---------------------------------------------------------------------------------

LaunchWorld::LaunchWorld() : saveFile_(platform::SaveFileStore::InMemory()) {
    FreshProcessState();
    // Statics keep what the previous test left in them, so the mode and the commands start over
    // here.
    TestAdPlugin::splash = TestAdPlugin::Splash::StaysOpen;
    TestAdPlugin::commands.clear();

    settings_.rewardServerOrigin = ORIGIN;
    settings_.songStoreBaseUrl = "https://songs.test/";
    services_.http = &http_;
    services_.preferences = &preferences_;
    services_.saveFile = saveFile_.get();
    services_.settings = &settings_;
    services_.device = &device_;
    services_.eventAnalytics = &analytics_;
    scope_ = std::make_unique<platform::ScopedServices>(services_);

    resources_ = testing_support::MakeGameResources();
    // After the hooks, which install the plug-in stand-in of the settings.
    MopubWrapper::SetWrapperFactory([] { return std::make_unique<TestAdPlugin>(); });

    // Both hooks capture this, so the engine must stop running frames before the members go.
    Engine().AddPlatformPoller([this] { http_.Poll(); });
    Engine().AddEndOfFrameHook([this] { preferences_.FlushFrame(); });
}

LaunchWorld::~LaunchWorld() {
    // The engine shuts down while the resources, the plug-in factory and the services are still in
    // place.
    Engine().Shutdown();
    engine::Resources::SetCurrent(nullptr);
    MopubWrapper::SetWrapperFactory({});
    FreshProcessState();
    scope_.reset();
}

void LaunchWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Engine().RunFrame();
}

double LaunchWorld::Now() const {
    // The cast is there because Engine() is reached from a const method; only the time is read.
    return const_cast<LaunchWorld*>(this)->Engine().GetTime().TimeAsDouble();
}

void LaunchWorld::RunSeconds(double seconds) {
    // The 1e-9 absorbs rounding in the summed frame times: one second is 60 frames, and a sum
    // ending a hair below 1 would otherwise cost a 61st.
    const double end = Now() + seconds - 1e-9;
    while (Now() < end)
        Frames();
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// again at the end, so one met by the last frame counts.
bool LaunchWorld::RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    while (!done() && Now() < end)
        Frames();
    return done();
}

void LaunchWorld::RegisterLaunchScenes() {
    engine::RegisterSceneLayout(Engine().Scenes(), *resources_, "GameLauncher", "Scenes/GameLauncher");
    RegisterScene("SampleScene", [this](engine::Scene&) {
        ++homeBuilds_;
        engine::GameObject::Create("Home");
    });
}

bool LaunchWorld::LoadTables() {
    // The flag is shared with the callbacks, so one that arrives after the wait has timed out
    // still has a valid place to write.
    auto done = std::make_shared<bool>(false);
    // The text tables start loading only when the configuration reports that it is done.
    CorvexConfig::Instance()->Init([done] { LangProxy::Instance()->Init([done] { *done = true; }); });
    return RunUntil([done] { return *done; });
}

int LaunchWorld::RequestsContaining(const std::string& part) const {
    int n = 0;
    for (const auto& r : http_.Requests())
        n += r.request.url.find(part) != std::string::npos ? 1 : 0;
    return n;
}
