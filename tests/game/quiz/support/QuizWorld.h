#pragma once
// The quiz scene as the game runs it, headless: the real "SampleScene" layout on a manual clock
// (1/60 s a frame), every game component registered, the packaged and built resources, in-memory
// stores, a UI system on an off-screen display for taps, the scripted HTTP transport standing in
// for the song store ("https://songs.test/") and the reward server (unanswered: every request
// fails), recorded analytics events and an ad plug-in that answers at once and counts its videos.
// Every singleton slot and message listener is reset before and after.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/DefaultWrapper.h"
#include "game/server/support/ClientWorld.h"
#include "game/support/EngineFixture.h"
#include "platform/Services.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

class GameManager;
class GameData;
class MenuManager;
class DealPowerManager;
namespace engine {
class GameObject;
class CanvasGroup;
}  // namespace engine

// Answers like DefaultWrapper and counts the rewarded videos shown.
class QuizAdPlugin final : public DefaultWrapper {
public:
    static inline int videosShown = 0;
    void ShowRewardVideo(const std::string& key) override;
};

class QuizWorld : public EngineFixture {
protected:
    static constexpr const char* SONGS = "https://songs.test/";
    // Ten accepted titles, plus entries the name filter refuses.
    static const std::vector<std::string>& Titles();
    static std::string ListOf(const std::vector<std::string>& names);

    QuizWorld();
    ~QuizWorld() override;

    // ---- the song store --------------------------------------------------------------------------
    // Both lists answer every request with these bodies.
    void ServeLists(const std::string& full, const std::string& top50);
    // The same accepted titles in both lists, and a clip for every title.
    void ServeCatalogue();
    // Every clip request not answered otherwise gets a playable MP3 (after delayFrames polls).
    void ServeAllClips(int delayFrames = 0);
    // This title's clip is answered with 404, every time.
    void MissingClip(const std::string& title);
    // Titles of the clip requests so far, in order (decoded from their URLs).
    std::vector<std::string> ClipRequests() const;
    int ListRequests(const std::string& file) const;
    static std::string ClipUrl(const std::string& title);
    static const std::string& Mp3Bytes();

    // ---- the scene -----------------------------------------------------------------------------
    // Loads the layout and runs until the first question shows (false after `seconds`).
    bool StartQuiz(double seconds = 20.0);
    void LoadQuizScene();

    void Frames(int count = 1);
    void RunSeconds(double seconds);
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);
    double Now();

    // A tap as a player makes it (through the hit test); false when something covers it.
    bool Tap(const std::string& path);
    engine::GameObject* Find(const std::string& path);
    std::string Label(const std::string& path);
    float Alpha(const std::string& path);
    // The four answer labels as shown.
    std::vector<std::string> Answers();
    // The path of an answer button showing `title`, or of one still in play not showing it.
    std::string AnswerShowing(const std::string& title);
    std::string AnswerNotShowing(const std::string& title);
    // The right title of the question on screen, learnt as the test of the program learns it:
    // the last clip the store answered before the question showed.
    std::string LastServedClip() const;

    GameManager& Quiz();
    GameData& Data();
    MenuManager& Menu();
    DealPowerManager& Power();
    int CoinCount();

    // Clips decode at once, so a clip answered in a frame is there in that frame, as the tests count.
    engine::ScopedInlineBackgroundWork inlineWork_;
    platform::ScriptedHttpClient http_;
    platform::MemoryPreferenceStore preferences_;
    std::unique_ptr<platform::SaveFileStore> saveFile_;
    platform::Settings settings_;
    RecordingAnalytics analytics_;
    FixedDevice device_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::vector<std::string> missing_;
};
