/*
 * Builds the client's surroundings inside the test process: platform services backed by memory or
 * by the dev server, the view resources and an engine with a manual clock. A test sends a request,
 * RunUntil runs frames, the HTTP poller delivers the response during them, and Answers records
 * what the game announces. Singletons, message listeners and the current resources are shared by
 * the whole process, so they are reset before each world is built and after it is torn down.
 */
#include "e2e/support/GameClientWorld.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/resources/Resources.h"
#include "game/ads/ADDefine.h"
#include "game/config/TGameData.h"
#include "game/config/remote/NumberHelper.h"
#include "game/launch/Message.h"
#include "game/launch/SingletonRegistry.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyHttp.h"
#include "game/server/UserSetting.h"
#include "game/ui/ContextManager.h"
#include "game/ui/TipContext.h"

namespace e2e {
namespace {

void FreshProcessState() {
    singleton_registry::ResetAll();
    Message::RemoveAllListeners();
    ADDefine::ResetCache();
    UserSetting::SetToken("");
    MonkeyHttp::requestTimeoutMs = MonkeyHttp::TIMEOUT_MS;
}

}  // namespace

Answers::Answers(OPERATION op) : _op(op) {
    Message::AddListener(_op, {this, &Answers::On});
}

Answers::~Answers() {
    Message::RemoveListener(_op, {this, &Answers::On});
}

GameClientWorld::GameClientWorld(std::vector<std::string> serverArguments)
    : server_(std::move(serverArguments)), saveFile_(platform::SaveFileStore::InMemory()) {
    FreshProcessState();
    settings_.rewardServerOrigin = server_.Origin();
    settings_.caFile = server_.CaFile();
    http_ = std::make_unique<platform::CurlHttpClient>(server_.CaFile().string());
    services_.http = http_.get();
    services_.preferences = &preferences_;
    services_.saveFile = saveFile_.get();
    services_.settings = &settings_;
    services_.device = &device_;
    services_.eventAnalytics = &analytics_;
    scope_ = std::make_unique<platform::ScopedServices>(services_);
    // The packaged view templates, so tips and dialogs are real views.
    resources_ = std::make_unique<engine::Resources>(std::filesystem::path(LYRICANTO_SOURCE_DIR) / "assets");
    engine::Resources::SetCurrent(resources_.get());
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    // RunUntil does not poll HTTP itself; responses reach the game through this poller as frames
    // run.
    engine_->AddPlatformPoller([this] { http_->Poll(); });
    engine_->Scenes().Register("SampleScene", [](engine::Scene&) {});
    engine_->Scenes().LoadScene("SampleScene");
    engine_->RunFrame();
    TGameData::SetHasFinishTutorial(true);
}

GameClientWorld::~GameClientWorld() {
    // The engine is shut down while resources and services are still installed. The services scope
    // goes last, after the singletons have been reset.
    engine_->Shutdown();
    engine_.reset();
    engine::Resources::SetCurrent(nullptr);
    FreshProcessState();
    scope_.reset();
}

bool GameClientWorld::RunUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        engine_->RunFrame();
        if (done()) return true;
        http_->WaitForActivity(5);
    }
    // One last check, for a condition that became true as the deadline passed.
    return done();
}

bool GameClientWorld::Await(Answers& answers, const std::function<void()>& send, double seconds) {
    // Counted before sending, so an answer announced during send() itself is noticed too.
    const std::size_t before = answers.Count();
    send();
    return RunUntil([&] { return answers.Count() > before; }, seconds);
}

void GameClientWorld::StartClient() {
    // Listens before the coroutine starts, so that the login's announcement cannot be missed.
    Answers login(OPERATION::START_USER_ACCOUNT);
    engine_->StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
    ASSERT_TRUE(RunUntil([&] { return login.Count() > 0; })) << server_.Errors();
    ASSERT_TRUE(BlockManager::inst().isLogin) << ShownTip();
}

long GameClientWorld::TestHook(const std::string& path, const std::string& body) {
    long status = 0;
    bool done = false;
    http_->Send(platform::HttpRequest::Post(server_.Origin() + path, body, 5000),
                [&](platform::HttpResponse&& response) {
                    status = response.status;
                    done = true;
                });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // Polls the client directly and runs no engine frames, so game time stands still during
        // the call.
        http_->WaitForActivity(5);
        http_->Poll();
    }
    return status;
}

std::string GameClientWorld::ShownTip() const {
    // Gives the text of the first tip in the context list, or an empty string when none is open.
    for (const auto& context : UI::ContextManager::Instance().Contexts())
        if (const auto* tip = dynamic_cast<const UI::TipContext*>(context.get())) return tip->content;
    return {};
}

}  // namespace e2e
