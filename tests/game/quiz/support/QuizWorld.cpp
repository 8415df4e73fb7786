/*
 * Puts a whole running game around a test and takes it down again. The constructor clears
 * process-wide state, fills the service table with the fixture's own members, then hooks HTTP
 * polling and preference flushing into the engine's frame, so game time moves on only when a
 * helper runs frames. A test scripts the song store's answers, loads the scene, then taps, waits
 * and reads labels by scene path. The requests recorded in http_ and the titles in missing_
 * together tell which song was served last. The destructor undoes the setup in an order that
 * matters.
 */
#include "game/quiz/support/QuizWorld.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/SceneLayouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/ads/ADDefine.h"
#include "game/ads/AdTool.h"
#include "game/ads/MopubWrapper.h"
#include "game/config/GameData.h"
#include "game/launch/GameSetup.h"
#include "game/launch/Message.h"
#include "game/launch/SingletonRegistry.h"
#include "game/support/GameResources.h"
#include "game/quiz/DealPowerManager.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MenuManager.h"
#include "game/server/UserSetting.h"
#include "platform/http/PercentEncoding.h"

namespace {

// Runs from both the constructor and the destructor, because these statics outlive a fixture and
// would otherwise carry one test's state into the next in the same process.
void FreshProcessState() {
    singleton_registry::ResetAll();
    Message::RemoveAllListeners();
    ADDefine::ResetCache();
    AdTool::ResetInstance();
    UserSetting::SetToken("");
    engine::Input::Reset();
    GameManager::AwardCheck = {};
    QuizAdPlugin::videosShown = 0;
    engine::Log::SetEnabled(true);
}

// Rebuilds the raw bytes one at a time, so a UTF-8 character sent as several escapes comes back
// whole: "%41b" gives "Ab". A '%' without two characters after it is copied as it stands, and
// std::stoi throws if the two do not start with a hex digit.
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void QuizAdPlugin::ShowRewardVideo(const std::string& key) {
    // Counted before the base class call, so anything that call sets off already sees the new
    // number.
    ++videosShown;
    DefaultWrapper::ShowRewardVideo(key);
}

const std::vector<std::string>& QuizWorld::Titles() {
    static const std::vector<std::string> titles{"青瓦听雨", "北岸灯火",     "山茶花信",   "海盐与薄荷", "星河渡口",
                                                 "小城慢车", "告白气球", "纸鸢与晚风", "云端的邮差", "银杏落满街"};
    return titles;
}

// Joins with commas and no trailing one: two names give "a,b", an empty list gives an empty body.
// Names are not quoted, so a comma inside one would split it.
std::string QuizWorld::ListOf(const std::vector<std::string>& names) {
    std::string body;
    for (size_t i = 0; i < names.size(); ++i)
        body += (i ? "," : "") + names[i];
    return body;
}

QuizWorld::QuizWorld() : saveFile_(platform::SaveFileStore::InMemory()) {
    FreshProcessState();
    settings_.rewardServerOrigin = "https://api.test";
    settings_.songStoreBaseUrl = SONGS;
    // The table holds plain pointers to members of this fixture, so it must be filled before
    // scope_ is made from it and must not be used after the fixture is gone.
    services_.http = &http_;
    services_.preferences = &preferences_;
    services_.saveFile = saveFile_.get();
    services_.settings = &settings_;
    services_.device = &device_;
    services_.eventAnalytics = &analytics_;
    scope_ = std::make_unique<platform::ScopedServices>(services_);

    resources_ = testing_support::MakeGameResources();
    MopubWrapper::SetWrapperFactory([] { return std::make_unique<QuizAdPlugin>(); });

    engine::UiSystemOptions options;
    options.headless = true;
    auto made = engine::UiSystem::Create(Engine(), options);
    // A constructor cannot use the ASSERT macros, so a failed UI system is recorded as a test
    // failure and ui_ stays null; Tap checks for that.
    if (!made) {
        ADD_FAILURE() << made.ErrorMessage();
    } else {
        ui_ = std::move(made.Value());
    }
    // Both callbacks capture this, which is why the destructor shuts the engine down before
    // anything else.
    Engine().AddPlatformPoller([this] { http_.Poll(); });
    Engine().AddEndOfFrameHook([this] { preferences_.FlushFrame(); });
    engine::RegisterSceneLayout(Engine().Scenes(), *resources_, "SampleScene", "Scenes/SampleScene");
}

// The engine stops first, while the UI, resources and services still exist. The current-resources
// pointer is cleared before resources_ dies with the other members, and scope_ goes last so that
// the resets still run with the services in place.
QuizWorld::~QuizWorld() {
    Engine().Shutdown();
    ui_.reset();
    engine::Resources::SetCurrent(nullptr);
    MopubWrapper::SetWrapperFactory({});
    FreshProcessState();
    scope_.reset();
}

// ---- the song store ---------------------------------------------------------------------------

void QuizWorld::ServeLists(const std::string& full, const std::string& top50) {
    http_.AddRepeatingAnswer(platform::HttpMethod::Get, std::string(SONGS) + "musicname.csv",
                             platform::HttpResponse{200, full, {}});
    http_.AddRepeatingAnswer(platform::HttpMethod::Get, std::string(SONGS) + "top50.csv",
                             platform::HttpResponse{200, top50, {}});
}

void QuizWorld::ServeCatalogue() {
    ServeLists(ListOf(Titles()), ListOf(Titles()));
    ServeAllClips();
}

void QuizWorld::ServeAllClips(int delayFrames) {
    http_.AddRepeatingAnswer(platform::HttpMethod::Get, std::string(SONGS) + "*",
                             platform::HttpResponse{200, Mp3Bytes(), {}}, delayFrames);
}

void QuizWorld::MissingClip(const std::string& title) {
    // Remembered as well as scripted, since LastServedClip must pass over requests that got no
    // song.
    missing_.push_back(title);
    http_.AddRepeatingAnswer(platform::HttpMethod::Get, ClipUrl(title), platform::HttpResponse{404, "", {}});
}

std::string QuizWorld::ClipUrl(const std::string& title) {
    // The extension is added before encoding; ClipRequests reverses both steps to get the title
    // back.
    return std::string(SONGS) + platform::PercentEncodePathSegment(title + ".mp3");
}

const std::string& QuizWorld::Mp3Bytes() {
    // The tone is made and read once, on first use, and the same bytes then serve later tests in
    // the process.
    static const std::string bytes = [] {
        const auto path = testing_media::MakeTone("quiz-song.mp3", 1.0);
        const auto data = testing_media::ReadBytes(path);
        return std::string(data.begin(), data.end());
    }();
    return bytes;
}

std::vector<std::string> QuizWorld::ClipRequests() const {
    std::vector<std::string> titles;
    const std::string base = SONGS;
    for (const auto& r : http_.Requests()) {
        const std::string& url = r.request.url;
        // Keeps only URLs that begin with the store's base and end in ".mp3", which drops the two
        // CSV lists and the reward server. The length test comes first because size() - 4 would
        // wrap round on a shorter string.
        if (url.rfind(base, 0) != 0 || url.size() < 4 || url.compare(url.size() - 4, 4, ".mp3") != 0)
            continue;
        const std::string name = PercentDecode(url.substr(base.size()));
        titles.push_back(name.substr(0, name.size() - 4));
    }
    return titles;
}

int QuizWorld::ListRequests(const std::string& file) const {
    int n = 0;
    for (const auto& r : http_.Requests())
        n += r.request.url == std::string(SONGS) + file ? 1 : 0;
    return n;
}

std::string QuizWorld::LastServedClip() const {
    const std::vector<std::string> clips = ClipRequests();
    // Searches from the newest request back and gives an empty string when no clip has been
    // served.
    for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
        if (std::find(missing_.begin(), missing_.end(), *it) == missing_.end()) return *it;
    }
    return {};
}

// ---- the scene --------------------------------------------------------------------------------

void QuizWorld::LoadQuizScene() {
    Engine().Scenes().LoadScene("SampleScene");
}

bool QuizWorld::StartQuiz(double seconds) {
    LoadQuizScene();
    return RunUntil([this] { return GameManager::Instance() && GameManager::Instance()->IsReady(); },
                    seconds);
}

void QuizWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Engine().RunFrame();
}

double QuizWorld::Now() {
    return Engine().GetTime().TimeAsDouble();
}

void QuizWorld::RunSeconds(double seconds) {
    // The tiny allowance absorbs rounding in the summed frame times; without it, half a second
    // could take 31 frames instead of 30.
    const double end = Now() + seconds - 1e-9;
    while (Now() < end)
        Frames();
}

// Checks the condition before the first frame, so one that already holds costs no time, and again
// after the limit. The limit is game time, not wall time.
bool QuizWorld::RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    while (!done() && Now() < end)
        Frames();
    return done();
}

engine::GameObject* QuizWorld::Find(const std::string& path) {
    return Engine().Scenes().FindByPath(path);
}

// A frame runs after the tap even if it missed, so its effects are visible on return. With no
// object or no UI system it returns false and no frame runs.
bool QuizWorld::Tap(const std::string& path) {
    engine::GameObject* object = Find(path);
    if (!object || !ui_) return false;
    const bool reached = engine::UiAutomation(*ui_).Tap(*object).reachedTarget;
    Frames();
    return reached;
}

std::string QuizWorld::Label(const std::string& path) {
    engine::GameObject* object = Find(path);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    // The path in the fallback text makes a wrong path readable in a failed comparison.
    return text ? text->GetText() : "(no label at " + path + ")";
}

float QuizWorld::Alpha(const std::string& path) {
    engine::GameObject* object = Find(path);
    engine::CanvasGroup* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
    // -1 lies outside the usual 0 to 1 range, so a missing object or group cannot pass for a
    // transparent one.
    return group ? group->alpha : -1.0f;
}

std::vector<std::string> QuizWorld::Answers() {
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(Label("QuizCanvas/QuizPage/Answer" + std::to_string(i) + "/Label"));
    return shown;
}

std::string QuizWorld::AnswerShowing(const std::string& title) {
    const std::vector<std::string> shown = Answers();
    for (int i = 0; i < 4; ++i) {
        if (shown[static_cast<size_t>(i)] == title) return "QuizCanvas/QuizPage/Answer" + std::to_string(i);
    }
    ADD_FAILURE() << "no answer shows " << title;
    return {};
}

// Skips buttons that are no longer interactable, so a second call can find another wrong answer
// after the first was used up. Needs the four buttons in the scene; returns an empty path, without
// a test failure, when none qualifies.
std::string QuizWorld::AnswerNotShowing(const std::string& title) {
    const std::vector<std::string> shown = Answers();
    for (int i = 0; i < 4; ++i) {
        const std::string path = "QuizCanvas/QuizPage/Answer" + std::to_string(i);
        auto* button = Find(path)->GetComponent<engine::Button>();
        if (shown[static_cast<size_t>(i)] != title && button->Interactable()) return path;
    }
    return {};
}

// Quiz, Menu and Power dereference the instance pointer, so call them only while the scene's
// components exist.
GameManager& QuizWorld::Quiz() {
    return *GameManager::Instance();
}
GameData& QuizWorld::Data() {
    return GameData::Instance();
}
MenuManager& QuizWorld::Menu() {
    return *MenuManager::Instance();
}
DealPowerManager& QuizWorld::Power() {
    return *DealPowerManager::INSTANCE();
}

int QuizWorld::CoinCount() {
    engine::GameObject* layer = Find("QuizCanvas/CoinLayer");
    int n = 0;
    if (layer) {
        for (const auto& child : layer->Children())
            n += child->IsDestroying() ? 0 : 1;
    }
    return n;
}
