#pragma once
// The quiz controller of the home scene: starts the scene (loading panel, plug-in start-up, song
// lists, first clip, new-day rule), builds each question one ahead of play while its clip
// downloads, judges a tap, pays gold, closes the result panels (optionally after a rewarded video),
// starts the next song and plays the flying-coin animation whenever gold grows.
//
// The scene wires its controls to the public calls: the answer buttons to SelectMusicBottonOnClick
// with their label, the result panels' buttons to SelectMusicRightOnClick / SelectMusicWroneOnClick
// (true behind a rewarded video), the energy panel's video button to AddPowerButtonOnClick, the tab
// toggles to SetThisInterfaceInToggle1…3.
//
// A title heard before plays from the clip cache (platform::ClipCache) without a download; every
// clip is decoded and brought to the deployment's loudness off the main thread (SongClip).
//
// When a song list cannot be had, or the active list cannot fill a question, the loading panel
// stays up with a message and the lists are asked for again after 1, 2, 4 … up to 30 seconds; no
// question is ever built from too few names. Meanwhile the panel's "重试" button asks at once.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "engine/resources/Template.h"

namespace platform {
class ClipCache;
}  // namespace platform
namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class Slider;
class Text;
}  // namespace engine

class GameManager : public engine::Behaviour {
public:
    // Event names on the string-event hub.
    static constexpr const char* EVENT_SELECT_RIGHT = "SelectRightMusic";
    static constexpr const char* EVENT_SELECT_WRONG = "SelectWrongMusic";
    static constexpr const char* EVENT_GOLD_CHANGE = "GoldChange";
    static constexpr const char* EVENT_MUSIC_RIGHT = "MusicRight";
    // Stored int: right answers today, for the daily task.
    static constexpr const char* KEY_TASK_MUSIC_NUMBER = "taskMusicNumber";
    // Texts the player sees (through the text table).
    static constexpr const char* TIP_MUSIC_NOT_LOADED = "音乐未加载";
    static constexpr const char* TIP_PROGRESS_NOT_SAVED = "存储空间不可写入，本次游戏进度将无法保存";
    static constexpr const char* TIP_CLIPS_FAILING = "歌曲加载失败，正在重试，请检查网络";
    static constexpr const char* TEXT_LOADING = "正在加载歌曲…";
    static constexpr const char* TEXT_LIST_RETRY = "歌曲列表加载失败，{0}秒后重试";
    static constexpr const char* TEXT_LIST_RETRYING = "正在重新加载歌曲列表…";
    // Ad sources.
    static constexpr const char* SOURCE_RED_SWITCH = "GAME_OR_TASK_SWITCH";
    static constexpr const char* SOURCE_WIN = "WIN";
    static constexpr const char* SOURCE_FAIL = "FAIL";
    static constexpr const char* SOURCE_FORCED_VIDEO = "多次未看广告强制观看广告";
    // Sounds.
    static constexpr const char* SOUND_RIGHT = "Sound/right";
    static constexpr const char* SOUND_WRONG = "Sound/wrong";
    static constexpr const char* SOUND_GOLD = "Sound/gold1";

    static constexpr int FORCED_VIDEO_AFTER = 7;    // results in a row closed without a video
    static constexpr int ENERGY_VIDEO_REWARD = 20;  // energy of the energy panel's video
    static constexpr int GOLD_PER_COIN = 800;       // one flying coin per this much gold gained
    static constexpr int GOLD_PER_COIN_SOUND = 3000;
    static constexpr int COIN_SOUNDS_EXTRA = 3;
    static constexpr float COIN_SOUND_GAP = 0.15f;  // seconds between coin sounds
    static constexpr float COIN_SOUND_VOLUME = 0.6f;
    static constexpr float SONG_FADE_SECONDS = 0.5f;
    // A lost question shows its right title in green this long before the next song starts.
    static constexpr float RIGHT_ANSWER_SHOWN_SECONDS = 1.2f;
    static constexpr int FIRST_CLIP_CHECKS = 4;  // one-second waits for the first clip
    static constexpr int LIST_TIMEOUT_MS = 20000;
    static constexpr int CLIP_TIMEOUT_MS = 20000;
    static constexpr int CLIP_ATTEMPTS = 3;             // per song, then another song is chosen
    static constexpr int CLIP_FAILURES_BEFORE_TIP = 3;  // failed clips in a row before the player is told
    static constexpr float RETRY_MAX_SECONDS = 30.0f;
    static constexpr float CLIP_FIRST_RETRY_SECONDS = 0.25f;
    static constexpr const char* FULL_LIST_FILE = "musicname.csv";
    static constexpr const char* TOP50_LIST_FILE = "top50.csv";

    // The scene's controller (found by type on first use); null when the scene has none.
    static GameManager* Instance();
    // Called once a right result has been closed, for the award unlocks that build on the quiz.
    static inline std::function<void()> AwardCheck;

    // ---- scene fields -------------------------------------------------------------------------
    std::vector<engine::Ref<engine::Text>> texts;                 // the four answer labels
    std::vector<engine::Ref<engine::Button>> selectMusicButtons;  // the answer buttons
    std::array<std::string, 4> allMusicName;                      // titles of the question being prepared
    std::string rightMusicName;                                   // right title of the question shown
    std::string nextRightMusicName;                // right title of the question being prepared
    engine::AudioClipPtr clip;                     // the clip of nextRightMusicName, once here
    engine::Ref<engine::AudioSource> audioSource;  // the song player (added at start)
    engine::Ref<engine::CanvasGroup> rightCanvasGroup;
    engine::Ref<engine::CanvasGroup> wrongCanvasGroup;
    engine::Ref<engine::CanvasGroup> loadingCanvasGroup;
    engine::Ref<engine::Slider> loadingSlider;
    engine::Ref<engine::Text> loadingText;               // the loading panel's message
    engine::Ref<engine::GameObject> loadingRetryButton;  // shown while waiting to ask for the lists again
    engine::Ref<engine::Text> addGoldText;               // the right panel's gold line
    engine::Ref<engine::CanvasGroup> BuyPower;           // the energy panel
    std::int32_t randomGoldNumber = 0;
    engine::TemplatePtr goldPrefab;          // one flying coin
    engine::TemplatePtr notePrefab;          // one flying money note
    engine::Ref<engine::GameObject> canvas;  // parent of the flying coins and notes
    std::int32_t oldGold = 0;
    std::vector<std::string> allMusicNameData;
    std::vector<std::string> allMusicNameDataTop50;
    std::vector<std::string> rightMusicListData;
    std::vector<std::string> wrongMusicListData;
    engine::Ref<engine::GameObject> redBtn;

    // ---- quiz calls ----------------------------------------------------------------------------
    void SelectMusicBottonOnClick(const std::string& text);
    void DeleteButtonOnClick(engine::Button* button);
    void SelectMusicRightOnClick(bool playerAdvertisement);
    void SelectMusicWroneOnClick(bool playerAdvertisement);
    void AddPowerButtonOnClick();
    void PlayMusic(bool b);
    void PauseMusic(bool b);
    void StopMusic();
    void SetThisInterfaceInToggle1(bool b);
    void SetThisInterfaceInToggle2(bool b);
    void SetThisInterfaceInToggle3(bool b);
    void SetThisInerface(int value);
    void GoldPlus(int gold);
    void PlayMoneyAnimation();
    void SwitchRedBtn(engine::GameObject* redPackBtn);
    // Ends the wait before the song lists are asked for again (the loading panel's retry button).
    void RetryListsNow();
    void OpenLottery() {}

    std::int32_t NoLookAdvNum() const { return noLookAdvNum; }
    // Seven or more forces a rewarded video at once and starts the count again.
    void SetNoLookAdvNum(std::int32_t value);

    // Builds the next question (pools, titles, clip download); the labels change in PlayNextMusic.
    void SetSelectMusicButtonText();
    void PlayNextMusic();
    // The URL of a store file (a list, or a song name followed by ".mp3").
    static std::string StoreUrl(const std::string& fileName);
    static float RetryDelaySeconds(int failures);
    // The pause before the next clip request after `failures` failed ones in a row.
    static float ClipRetryDelaySeconds(int failures);
    // A tip, once a run, when the preference store cannot keep anything.
    void TellIfProgressCannotBeSaved();

    // The loading sequence is over and a question shows.
    bool IsReady() const { return _ready; }
    // The lists are being asked for again.
    bool IsRecovering() const { return _recovering; }

    // Which result panel a tap opened and nothing has closed yet.
    enum class Result { None, Right, Wrong };
    Result OpenResult() const { return _result; }
    // A lost question's right title is being shown; taps wait for the next song.
    bool IsShowingRightAnswer() const { return _showingRightAnswer; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task StartSequence();
    engine::Task DownLoadText();
    engine::Task DownloadMusic(std::uint64_t question);
    static platform::ClipCache* KeptClips();  // the clip cache in force, if any
    engine::Task RecoverCatalogue();
    // Waits `seconds` before the lists are asked for again, or until the player asks at once.
    engine::Task WaitBeforeRetry(float seconds);
    engine::Task PlayGoldSound(int times);
    engine::Task ShowRightAnswerThenPlayNext();
    void MarkRightAnswer(bool shown);
    // The active list, again and again until it can fill questions, with the pause growing from
    // the given count of earlier failures. The other list, while it has not arrived, is fetched
    // beside it (FetchInactiveList) and never holds the quiz up.
    engine::Task LoadLists(int failures = 0);
    // Asks for that list with a growing pause until it arrives.
    engine::Task FetchInactiveList(const char* fileName);
    engine::TaskOf<std::optional<std::vector<std::string>>> RequestList(const char* fileName);
    const std::vector<std::string>& ActiveList() const;
    void OnGoldChange();
    void SpawnUnderCanvas(const engine::TemplatePtr& prefab, int count);
    void ShowLoadingText(const std::string& text);
    void TweenLoadingSlider(float value);
    void FadeSong(float volume, bool pauseAtEnd);
    void PlayResultSound(const char* path);
    // Closes the open result panel of that kind for its button: false (nothing counted) when it is
    // not the one open, or when the next clip is not there yet (a tip says so).
    bool CloseResult(Result expected);
    static void Announce(const char* eventName);

    static inline engine::Ref<GameManager> _instance;

    std::int32_t noLookAdvNum = 0;
    Result _result = Result::None;
    bool _toldCannotSave = false;
    int _clipFailures = 0;        // clip downloads failed in a row, across songs (reset by a success)
    std::uint64_t _question = 0;  // counts built questions, so a late clip of an older one is dropped
    bool _ready = false;
    bool _recovering = false;
    bool _fetchingOtherList = false;
    bool _goldListening = false;
    bool _showingRightAnswer = false;
    bool _retryNow = false;
    engine::Tween _songFade;
};
