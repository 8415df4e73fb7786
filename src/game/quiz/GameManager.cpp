/*
 * Runs a song-guessing quiz one question ahead of play: while a question is on screen, the titles
 * and clip of the following one are prepared. StartSequence, DownLoadText and LoadLists lead up to
 * the first PlayNextMusic. After that a tap spends energy, opens a result panel and builds the
 * next question; the panel's button counts the result and PlayNextMusic brings the prepared
 * question on screen. `_question` ties a download to the question it was started for, and
 * `_result` lets a result be counted once. The coroutines share these members with the button
 * handlers, so their values can change across any co_await.
 */
#include "game/quiz/GameManager.h"

#include <algorithm>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdTool.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/config/TGameData.h"
#include "game/launch/EventManger.h"
#include "game/launch/ThirdInit.h"
#include "game/quiz/AnswerButton.h"
#include "game/quiz/DealPowerManager.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/MusicManager.h"
#include "game/quiz/MusicNameList.h"
#include "game/quiz/QuestionDraw.h"
#include "game/quiz/QuizGold.h"
#include "game/quiz/SongClip.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"
#include "game/util/HttpCall.h"
#include "platform/Services.h"
#include "platform/http/PercentEncoding.h"
#include "platform/settings/Settings.h"
#include "platform/storage/ClipCache.h"
#include "platform/storage/PreferenceStore.h"

namespace {

constexpr float SLIDER_TWEEN_SECONDS = 0.5f;
// One unit per loading stage: 1 when the plug-ins are up, 2 when the active list has arrived, 3
// while the first clip is awaited.
constexpr float LOADING_SLIDER_MAX = 3.0f;

// Events by today's count of accepted taps, sent when the count stands exactly at a row's value.
struct TapBucket {
    int count;
    const char* eventName;
};
// Compared with the count before the current tap is added: the day's first tap finds 0 and sends
// the first row, the fourth finds 3 and sends the second, and a tap that finds 4 sends nothing.
constexpr TapBucket TAP_BUCKETS[] = {
    {0, "猜歌0-2"},    {3, "猜歌3-5"},    {6, "猜歌6-7"}, {8, "猜歌8-10"},
    {11, "猜歌11-15"}, {16, "猜歌16-20"}, {21, "20以上"},
};

AnalyticsTool& Analytics() {
    return AnalyticsTool::inst();
}

}  // namespace

// ---- lookup -----------------------------------------------------------------------------------

GameManager* GameManager::Instance() {
    // The found controller is kept between calls, but one that is being destroyed is passed over
    // and the scene is searched again. Without a running engine the result is null, so callers
    // have to test it.
    if (GameManager* kept = _instance.Get(); kept && !kept->IsDestroying()) return kept;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    _instance = engine ? engine->FindObjectOfType<GameManager>(true) : nullptr;
    return _instance.Get();
}

std::string GameManager::StoreUrl(const std::string& fileName) {
    const platform::Settings* settings = platform::Services::Current().settings;
    std::string base = settings ? settings->songStoreBaseUrl : platform::Settings::DEFAULT_SONG_STORE;
    // Testing empty() first matters, since back() on an empty string is undefined. A base with or
    // without its final slash gives the same URL.
    if (base.empty() || base.back() != '/') base += '/';
    // A song name is data: encoded as one path segment, so it can never reshape the URL.
    return base + platform::PercentEncodePathSegment(fileName);
}

// Doubles from one second: 0 failures give 1, 1 gives 2, 4 give 16, and 5 reach 32, which is cut
// to 30. The loop stops once the limit is passed, so a very large count neither overflows nor
// costs time.
float GameManager::RetryDelaySeconds(int failures) {
    float delay = 1.0f;
    for (int i = 0; i < failures && delay < RETRY_MAX_SECONDS; ++i)
        delay *= 2.0f;
    return std::min(delay, RETRY_MAX_SECONDS);
}

// The same doubling from a quarter second: 0 failures give 0.25, 2 give 1, 6 give 16, and 7 reach
// 32, cut to 30.
float GameManager::ClipRetryDelaySeconds(int failures) {
    // Starts short, so that one missing song does not hold up the first question.
    float delay = CLIP_FIRST_RETRY_SECONDS;
    for (int i = 0; i < failures && delay < RETRY_MAX_SECONDS; ++i)
        delay *= 2.0f;
    return std::min(delay, RETRY_MAX_SECONDS);
}

// ---- scene start ------------------------------------------------------------------------------

void GameManager::Start() {
    // Registered before anything else, so Instance() answers without a search while the start-up
    // coroutine is still waiting.
    _instance = this;
    StartCoroutine(StartSequence());
}

void GameManager::OnDestroy() {
    // The listener names this object, so it has to leave the hub before the object is gone. The
    // flag covers a scene closed before StartSequence got as far as adding it.
    if (_goldListening) {
        if (EventManger* hub = EventManger::TryInstance())
            hub->RemoveEvent(EVENT_GOLD_CHANGE, {this, &GameManager::OnGoldChange});
        _goldListening = false;
    }
    _songFade.Kill();
    // Another controller may have registered itself by now; its entry must stay.
    if (_instance.Get() == this) _instance.Reset();
}

// The order counts: the audio source exists before any song can start, and the loading panel is up
// before the first wait. Everything after the co_await runs only when plug-in start-up has
// finished.
engine::Task GameManager::StartSequence() {
    GameData& data = GameData::Instance();
    allMusicName = {};
    audioSource = GetGameObject().AddComponent<engine::AudioSource>();
    audioSource->SetLoop(true);
    clip = nullptr;
    // Taken before the gold listener is added. Left at 0, the first gold event would count the
    // whole balance as a gain and fly coins for it.
    oldGold = data.GoldNumber();

    if (MenuManager* menu = MenuManager::Instance()) menu->ShowInterfaceOnClick(loadingCanvasGroup.Get());
    ShowLoadingText(TEXT_LOADING);

    co_await ThirdInit::InitCorvexPlugins();

    // Not awaited, so the gold listener and the new-day rule do not wait for the song lists, which
    // may take many retries.
    StartCoroutine(DownLoadText());
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(EVENT_GOLD_CHANGE, {this, &GameManager::OnGoldChange});
        _goldListening = true;
    }
    data.ApplyNewDay();
    SwitchRedBtn(redBtn.Get());
}

engine::Task GameManager::DownLoadText() {
    if (engine::Slider* slider = loadingSlider.Get()) slider->maxValue = LOADING_SLIDER_MAX;
    TweenLoadingSlider(1.0f);

    co_await LoadLists();
    // Has to come before the wait below: it clears `clip` and starts the download the loop waits
    // for. `_ready` is still false here, so DownloadMusic goes to its next attempt without a
    // pause.
    SetSelectMusicButtonText();

    // The first clip gets a few seconds; the quiz starts without it rather than keep the player out.
    for (int waits = 0; !clip && waits < FIRST_CLIP_CHECKS; ++waits) {
        TweenLoadingSlider(LOADING_SLIDER_MAX);
        co_await engine::Seconds(1.0f);
    }
    // Reached when the clip is there or after four checks one second apart, so the panel stays at
    // most about 4 s longer once the list is in.
    if (MenuManager* menu = MenuManager::Instance()) menu->ReturnButtonOnclick();
    PlayNextMusic();
    // Set after PlayNextMusic, so IsReady() never reports true before a question shows. From here
    // on failed clip downloads are spaced out.
    _ready = true;
    TellIfProgressCannotBeSaved();
}

void GameManager::TellIfProgressCannotBeSaved() {
    // Once: the game plays on, but the player should know that none of it is kept.
    const platform::IPreferenceStore* preferences = platform::Services::Current().preferences;
    if (_toldCannotSave || !preferences || preferences->CanSave()) return;
    _toldCannotSave = true;
    if (MenuManager* menu = MenuManager::Instance()) menu->ShowTips(LangProxy::Shown(TIP_PROGRESS_NOT_SAVED));
}

// Returns only when the active list can fill a question, so the caller may draw right away. Which
// list is active is told by comparing addresses, which works only as long as MusicNameList::Active
// returns a reference to one of the two vectors it is given.
engine::Task GameManager::LoadLists(int failures) {
    for (;; ++failures) {
        // A player needs only the active list; the other one is fetched beside the quiz.
        const bool fullIsActive = &ActiveList() == &allMusicNameData;
        std::vector<std::string>& other = fullIsActive ? allMusicNameDataTop50 : allMusicNameData;
        // Runs on every turn of the loop, hence the flag: FetchInactiveList keeps retrying by
        // itself, and without the test each failed turn would start one more of them.
        if (other.empty() && !_fetchingOtherList)
            StartCoroutine(FetchInactiveList(fullIsActive ? TOP50_LIST_FILE : FULL_LIST_FILE));

        const char* activeFile = fullIsActive ? FULL_LIST_FILE : TOP50_LIST_FILE;
        std::optional<std::vector<std::string>> active = co_await RequestList(activeFile);
        // A list that arrives with too few names is stored as well, then asked for again after the
        // pause and replaced.
        if (active) {
            (fullIsActive ? allMusicNameData : allMusicNameDataTop50) = std::move(*active);
            TweenLoadingSlider(2.0f);
        }
        // ActiveList() is asked again rather than reusing `fullIsActive`, because the choice
        // depends on a counter that may have moved during the request.
        if (active && MusicNameList::CanFillQuestions(ActiveList())) {
            ShowLoadingText(TEXT_LOADING);
            co_return;
        }
        const float delay = RetryDelaySeconds(failures);
        engine::LogWarning("GameManager: song list {} unusable ({}); again in {} s", activeFile,
                           active ? "too few names" : "no answer", delay);
        // The text is looked up first and the seconds go in for {0} afterwards. The cast loses
        // nothing, as the pauses are whole numbers: 1, 2, 4, 8, 16, 30.
        ShowLoadingText(GameUtil::Format(LangProxy::Shown(TEXT_LIST_RETRY), static_cast<int>(delay)));
        co_await WaitBeforeRetry(delay);
        ShowLoadingText(TEXT_LIST_RETRYING);
    }
}

// Keeps `fileName` across its waits, so the caller must pass a string that outlives them;
// LoadLists passes the list constants.
engine::Task GameManager::FetchInactiveList(const char* fileName) {
    _fetchingOtherList = true;
    const bool full = std::string_view(fileName) == FULL_LIST_FILE;
    for (int failures = 0;; ++failures) {
        std::optional<std::vector<std::string>> list = co_await RequestList(fileName);
        std::vector<std::string>& slot = full ? allMusicNameData : allMusicNameDataTop50;
        if (!slot.empty()) break;  // the quiz loaded it meanwhile
        // An empty list counts as not arrived, because an empty slot is what marks the list as
        // still missing. Whether the names suffice for a question is left to LoadLists, once this
        // list becomes the active one.
        if (list && !list->empty()) {
            slot = std::move(*list);
            break;
        }
        const float delay = RetryDelaySeconds(failures);
        engine::LogWarning("GameManager: song list {} did not arrive; again in {} s", fileName, delay);
        co_await engine::Seconds(delay);
    }
    _fetchingOtherList = false;
}

engine::Task GameManager::WaitBeforeRetry(float seconds) {
    // Drops a press left over from before, so that it cannot cut this wait short.
    _retryNow = false;
    if (engine::GameObject* button = loadingRetryButton.Get()) button->SetActive(true);
    // A fixed moment on the engine's clock, compared as a double: the wait ends at the first check
    // at or after it, however unevenly the checks come.
    const double until = GetEngine().GetTime().TimeAsDouble() + seconds;
    const engine::Until due(
        [this, until] { return _retryNow || GetEngine().GetTime().TimeAsDouble() >= until; });
    co_await due;
    _retryNow = false;
    if (engine::GameObject* button = loadingRetryButton.Get()) button->SetActive(false);
}

// Only raises a flag that the condition in WaitBeforeRetry picks up. It ends the present wait but
// does not reset the failure count, so the pause after another failure still grows.
void GameManager::RetryListsNow() {
    _retryNow = true;
}

// An empty optional means the request failed; a list, even an empty one, means the store answered.
// The number of names is judged by the callers, which is how LoadLists can log "no answer" and
// "too few names" apart.
engine::TaskOf<std::optional<std::vector<std::string>>> GameManager::RequestList(const char* fileName) {
    HttpCall call(platform::HttpRequest::Get(StoreUrl(fileName), LIST_TIMEOUT_MS)
                      .WithBodyLimit(platform::HttpBodyLimit::SONG_LIST));
    platform::HttpResponse answer = co_await call;
    if (!answer.Succeeded()) {
        engine::LogWarning("GameManager: {} failed: {}", fileName, answer.error);
        co_return std::nullopt;
    }
    co_return MusicNameList::Split(answer.body);
}

// The choice follows MusicNumber(), which grows as questions are closed. Ask again after a wait
// instead of keeping the reference.
const std::vector<std::string>& GameManager::ActiveList() const {
    return MusicNameList::Active(GameData::Instance().MusicNumber(), allMusicNameData, allMusicNameDataTop50);
}

engine::Task GameManager::RecoverCatalogue() {
    // Keeps SetSelectMusicButtonText from starting a second recovery while this one waits.
    _recovering = true;
    MenuManager* menu = MenuManager::Instance();
    if (menu) menu->ShowInterfaceOnClick(loadingCanvasGroup.Get());
    ShowLoadingText(
        GameUtil::Format(LangProxy::Shown(TEXT_LIST_RETRY), static_cast<int>(RetryDelaySeconds(0))));
    co_await WaitBeforeRetry(RetryDelaySeconds(0));
    ShowLoadingText(TEXT_LIST_RETRYING);
    // One failure is passed in because the 1 s pause has just been spent: if this request fails
    // too, the next pause is 2 s.
    co_await LoadLists(1);
    // Looked up again, since the menu may have changed during the waits.
    if ((menu = MenuManager::Instance())) menu->ReturnButtonOnclick();
    // Must be cleared before the draw below: if that draw failed while the flag was still set, no
    // new recovery would start and the quiz would have no next question.
    _recovering = false;
    SetSelectMusicButtonText();
}

// ---- questions --------------------------------------------------------------------------------

void GameManager::SetSelectMusicButtonText() {
    // From here until the new clip arrives CloseResult turns presses away, so a result panel
    // cannot lead to a question without its song.
    clip = nullptr;
    // Makes every download started earlier outdated; each sees the new number after its next wait
    // and ends.
    ++_question;
    // Fills allMusicName for the coming question only. The labels and rightMusicName stay as they
    // are until PlayNextMusic, so the question on screen can still be judged and its right title
    // shown.
    std::optional<std::string> right =
        QuestionDraw::Draw(rightMusicListData, wrongMusicListData, ActiveList(), allMusicName);
    if (!right) {
        engine::LogWarning("GameManager: the active song list cannot fill a question");
        if (!_recovering) StartCoroutine(RecoverCatalogue());
        return;
    }
    nextRightMusicName = std::move(*right);
    StartCoroutine(DownloadMusic(_question));
}

// `attempts` counts failures of this one song, `_clipFailures` those in a row across songs. The
// question number is compared again after each co_await, because a newer question may have taken
// over `clip` and nextRightMusicName by then.
engine::Task GameManager::DownloadMusic(std::uint64_t question) {
    int attempts = 0;
    // Only the newest question's download may write `clip`: a late clip of a song that was given
    // up on (or of an earlier question) would otherwise play under the wrong titles.
    while (question == _question && !clip) {
        // A copy, since nextRightMusicName may already belong to another question when the
        // download returns, and the clip must be cached under its own title.
        const std::string name = nextRightMusicName;
        // A title heard before plays from the clip cache; a kept clip that no longer decodes is
        // dropped and fetched again like any other.
        if (std::optional<std::string> kept = KeptClips() ? KeptClips()->Read(name) : std::nullopt) {
            engine::LogDebug("clip '{}': from the clip cache", name);
            SongClip::Decoded decoded = co_await SongClip::Decode(std::move(*kept), name);
            if (question != _question) co_return;
            if (decoded) {
                clip = std::move(decoded).Value();
                engine::LogDebug("clip '{}': decoded, {:.1f} s", name, clip->Length());
                co_return;
            }
            engine::LogWarning("GameManager: the kept clip of '{}' does not decode; fetching it again", name);
            if (KeptClips()) KeptClips()->Drop(name);
        }
        HttpCall call(platform::HttpRequest::Get(StoreUrl(name + ".mp3"), CLIP_TIMEOUT_MS)
                          .WithBodyLimit(platform::HttpBodyLimit::CLIP));
        platform::HttpResponse answer = co_await call;
        // An outdated download ends here without counting as a failure.
        if (question != _question) co_return;
        if (answer.Succeeded()) {
            engine::LogDebug("clip '{}': downloaded, {} bytes", name, answer.body.size());
            // The body is not moved, unlike the kept clip above, because Store needs the same
            // bytes once they have proved playable.
            SongClip::Decoded decoded = co_await SongClip::Decode(answer.body, name);
            // Whole and playable: worth keeping even when the question moved on meanwhile.
            if (decoded && KeptClips()) KeptClips()->Store(name, answer.body);
            if (question != _question) co_return;
            if (decoded) {
                clip = std::move(decoded).Value();
                engine::LogDebug("clip '{}': decoded, {:.1f} s", name, clip->Length());
                // Only a clip from the store ends the run of failures. One from the cache does
                // not, as it says nothing about whether the store answers.
                _clipFailures = 0;
                co_return;
            }
            engine::LogWarning("clip '{}': not decoded: {}", name, decoded.ErrorMessage());
        } else {
            engine::LogDebug("clip '{}': not downloaded: {}", name, answer.error);
        }
        // Counts a failed request and a clip that does not decode alike.
        ++attempts;
        // While the loading panel waits for the first clip (a few seconds at most) another song
        // is tried at once. Once the quiz runs, failures count across songs, so a store that
        // serves nothing is asked less and less often rather than many times a second, and the
        // player hears why the quiz is silent.
        if (_ready) {
            // The old count sets the pause, then it goes up: the first failure waits 0.25 s and
            // leaves 1, the third waits 1 s and leaves 3.
            const float delay = ClipRetryDelaySeconds(_clipFailures++);
            engine::LogWarning("重新尝试加载歌曲 ({} failed in a row; again in {} s)", _clipFailures, delay);
            // An exact match, so the tip comes once per run of failures, at the third, and not
            // again at the fourth.
            if (_clipFailures == CLIP_FAILURES_BEFORE_TIP) {
                if (MenuManager* menu = MenuManager::Instance())
                    menu->ShowTips(LangProxy::Shown(TIP_CLIPS_FAILING));
            }
            co_await engine::Seconds(delay);
            if (question != _question) co_return;
        } else {
            engine::LogWarning("重新尝试加载歌曲");
        }
        // Gives the song up. The call raises `_question` and starts its own download, so this
        // coroutine has to end here. With no earlier failures, three misses take 0.25 + 0.5 + 1 =
        // 1.75 s of pauses before another song is tried.
        if (attempts >= CLIP_ATTEMPTS) {
            SetSelectMusicButtonText();
            co_return;
        }
    }
}

// May return null, so each use tests it; without a cache, songs are simply downloaded every time.
platform::ClipCache* GameManager::KeptClips() {
    return platform::Services::Current().clipCache;
}

// Expects SetSelectMusicButtonText to have run before: titles, right name and clip must come from
// the same draw, or the song would play under the wrong titles.
void GameManager::PlayNextMusic() {
    for (size_t i = 0; i < texts.size() && i < allMusicName.size(); ++i) {
        if (texts[i]) texts[i]->SetText(allMusicName[i]);
    }
    // Buttons disabled during the last question come back here, not when a result closes. A wrong
    // answer therefore stays disabled through a second chance.
    for (const auto& button : selectMusicButtons) {
        if (button) button->SetInteractable(true);
    }
    // Gives the new question its own second chance.
    GameData::Instance().twoWrongMusic = false;
    rightMusicName = nextRightMusicName;
    _result = Result::None;
    if (engine::AudioSource* source = audioSource.Get()) {
        // A fade-out still running from the last tap would otherwise silence the new song.
        _songFade.Kill();
        // Has to follow the kill above, whose callback may pause the source; done after Play() it
        // could stop the new song. The volume is set directly because the fade may have left it
        // anywhere between 0 and 1.
        source->SetClip(clip);
        source->Play();
        source->SetVolume(1.0f);
        if (clip) {
            engine::LogDebug("clip '{}': started", rightMusicName);
        } else {
            engine::LogDebug("question '{}' started without its clip", rightMusicName);
        }
    }
    if (clip && KeptClips()) KeptClips()->MarkPlayed(rightMusicName);
}

// ---- taps and results -------------------------------------------------------------------------

void GameManager::DeleteButtonOnClick(engine::Button* button) {
    if (_showingRightAnswer) return;
    // Only looks at the energy. With none left, SelectMusicBottonOnClick turns the tap away, so
    // the button stays usable for after a refill. Without an energy manager, taps are free.
    DealPowerManager* power = DealPowerManager::INSTANCE();
    if (button && (!power || power->IsTiLi())) button->SetInteractable(false);
}

void GameManager::SelectMusicBottonOnClick(const std::string& text) {
    // The lost question is over; its buttons only show the right title until the next song.
    if (_showingRightAnswer) return;
    // Comes before any counting: a tap without energy opens the energy panel and leaves
    // statistics, song and question untouched.
    if (DealPowerManager* power = DealPowerManager::INSTANCE(); power && !power->CostPower()) {
        if (MenuManager* menu = MenuManager::Instance()) menu->ShowInterfaceOnClick(BuyPower.Get());
        return;
    }
    GameData& data = GameData::Instance();
    Analytics().EventBuild("猜歌总次数");
    for (const TapBucket& bucket : TAP_BUCKETS) {
        if (data.ThisDayRightMusic() == bucket.count) Analytics().EventBuild(bucket.eventName);
    }
    // Counts right and wrong taps alike, despite the name. Raised after the loop, so the buckets
    // see the count before this tap.
    data.SetThisDayRightMusic(data.ThisDayRightMusic() + 1);
    PauseMusic(true);

    MenuManager* menu = MenuManager::Instance();
    // Judged by title, so the label handed over must be exactly the text PlayNextMusic put on the
    // button.
    if (text == rightMusicName) {
        Analytics().EventBuild("猜对歌总次数");
        PlayResultSound(SOUND_RIGHT);
        if (menu) menu->ShowInterfaceOnClick(rightCanvasGroup.Get());
        _result = Result::Right;
        Announce(EVENT_SELECT_RIGHT);
        // Drawn now so the panel can show it, but paid only in SelectMusicRightOnClick, which may
        // double it first.
        randomGoldNumber = QuizGold::DrawForAnswer(data.RightMusicNumber());
        if (addGoldText)
            addGoldText->SetText("+" + std::to_string(randomGoldNumber) + LangProxy::Shown("金币"));
    } else {
        Analytics().EventBuild("猜错歌总次数");
        PlayResultSound(SOUND_WRONG);
        if (menu) menu->ShowInterfaceOnClick(wrongCanvasGroup.Get());
        _result = Result::Wrong;
        Announce(EVENT_SELECT_WRONG);
    }
    // Builds the next question while the result panel is open, which gives its clip time to arrive
    // before the player goes on.
    SetSelectMusicButtonText();
}

bool GameManager::CloseResult(Result expected) {
    // A result counts once: a second button of the same panel (a video paying out after the
    // plain "next" was pressed) finds it closed.
    if (_result != expected) return false;
    // The panel stays open and `_result` is kept, so the same button works once the clip has
    // arrived.
    if (!clip) {
        if (MenuManager* menu = MenuManager::Instance())
            menu->ShowTips(LangProxy::Shown(TIP_MUSIC_NOT_LOADED));
        return false;
    }
    if (MusicManager* sounds = MusicManager::Instance()) sounds->SetVolume();
    _result = Result::None;
    return true;
}

void GameManager::SelectMusicRightOnClick(bool playerAdvertisement) {
    // Requested ahead of the check below, so also for a press that CloseResult refuses.
    AdTool::inst().RequestDefault(SOURCE_WIN);
    if (!CloseResult(Result::Right)) return;
    MenuManager* menu = MenuManager::Instance();

    GameData& data = GameData::Instance();
    data.SetRightMusicNumber(data.RightMusicNumber() + 1);
    data.SetMusicNumber(data.MusicNumber() + 1);
    TGameData::SetNextLevel(TGameData::NextLevel() + 1);
    // Only the next milestone is compared, and for equality: one is reached when the number of
    // right answers stands exactly at it, and the index then moves on by one. The range test
    // covers the time after the last milestone.
    const std::int32_t milestone = data.MoneyMusicNumberIndex();
    if (milestone >= 0 && milestone < static_cast<std::int32_t>(data.moneyMusicNumber.size()) &&
        data.RightMusicNumber() == data.moneyMusicNumber[static_cast<size_t>(milestone)]) {
        data.SetAllMoneyNumber(data.AllMoneyNumber() + 1);
        data.SetMoneyMusicNumberIndex(milestone + 1);
    }
    if (playerAdvertisement) {
        Analytics().EventBuild("观看金币翻倍的激励视频的总次数");
        randomGoldNumber = QuizGold::DrawDoubled(randomGoldNumber);
        noLookAdvNum = 0;
    } else {
        // Goes through the setter, because the seventh result in a row closed without a video
        // brings up the forced one.
        SetNoLookAdvNum(noLookAdvNum + 1);
    }
    data.SetGoldNumber(data.GoldNumber() + randomGoldNumber);
    HPrefs::SetValue(KEY_TASK_MUSIC_NUMBER, HPrefs::GetValue<std::int32_t>(KEY_TASK_MUSIC_NUMBER) + 1);
    if (menu) menu->ReturnButtonOnclick();
    // Must follow SetGoldNumber: OnGoldChange reads the new balance and compares it with the last
    // one it saw.
    Announce(EVENT_GOLD_CHANGE);
    Announce(EVENT_MUSIC_RIGHT);
    PlayNextMusic();
    if (AwardCheck) AwardCheck();
}

void GameManager::SelectMusicWroneOnClick(bool playerAdvertisement) {
    AdTool::inst().RequestDefault(SOURCE_FAIL);
    if (!CloseResult(Result::Wrong)) return;
    MenuManager* menu = MenuManager::Instance();

    GameData& data = GameData::Instance();
    // The second chance exists once per question. A first wrong answer with a video gets it; a
    // second one finds twoWrongMusic set and loses the question, video or not.
    if (!playerAdvertisement || data.twoWrongMusic) {
        data.SetMusicNumber(data.MusicNumber() + 1);
        // Sent for a lost question too, despite its name; in both handlers it follows a step of
        // MusicNumber.
        Announce(EVENT_MUSIC_RIGHT);
        if (menu) menu->ReturnButtonOnclick();
        StartCoroutine(ShowRightAnswerThenPlayNext());
        SetNoLookAdvNum(noLookAdvNum + 1);
        return;
    }
    // Second chance: the energy of the tap comes back (even above the maximum) and the same song
    // plays on; the question built by the tap waits.
    if (DealPowerManager* power = DealPowerManager::INSTANCE()) power->AddPower(1, true);
    data.twoWrongMusic = true;
    if (menu) menu->ReturnButtonOnclick();
    // rightMusicName and the labels were not touched by the tap, so the resumed song still fits
    // the titles on screen.
    PlayMusic(true);
    noLookAdvNum = 0;
}

engine::Task GameManager::ShowRightAnswerThenPlayNext() {
    // The question is lost for good: the player learns its title before the next song starts.
    _showingRightAnswer = true;
    MarkRightAnswer(true);
    co_await engine::Seconds(RIGHT_ANSWER_SHOWN_SECONDS);
    // Unmarked before PlayNextMusic changes the labels, so the new question does not start with a
    // highlighted title.
    MarkRightAnswer(false);
    _showingRightAnswer = false;
    PlayNextMusic();
    // The player may have gone to another tab meanwhile; the song waits for the quiz tab there.
    if (GameData::Instance().thisInerface != 1) PauseMusic(true);
}

// Calls each answer button, so one pass marks the right title and clears the others; false clears
// them all. Works only while the labels and rightMusicName belong to the same question.
void GameManager::MarkRightAnswer(bool shown) {
    for (const auto& button : selectMusicButtons) {
        engine::Button* own = button.Get();
        AnswerButton* answer = own ? own->GetComponent<AnswerButton>() : nullptr;
        if (!answer || !answer->label) continue;
        answer->ShowAsRightAnswer(shown && answer->label->GetText() == rightMusicName);
    }
}

void GameManager::AddPowerButtonOnClick() {
    Analytics().EventBuild("观看回复体力的激励视频");
    // Capped at the maximum, unlike the point handed back for a second chance: with a maximum of
    // 30, 15 points become 30, not 35.
    if (DealPowerManager* power = DealPowerManager::INSTANCE()) power->AddPower(ENERGY_VIDEO_REWARD);
}

void GameManager::SetNoLookAdvNum(std::int32_t value) {
    noLookAdvNum = value;
    if (noLookAdvNum < FORCED_VIDEO_AFTER) return;
    // The callback is empty, so this video pays nothing here. The count restarts as soon as the
    // video is asked for, not when it has been watched.
    AdTool::inst().ShowVideo(SOURCE_FORCED_VIDEO, Action<>([] {}), {}, {}, {}, true);
    noLookAdvNum = 0;
}

// ---- song -------------------------------------------------------------------------------------

void GameManager::PlayMusic(bool b) {
    // The song sounds only on the quiz tab, numbered 1; elsewhere the call does nothing.
    if (!b || GameData::Instance().thisInerface != 1) return;
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    // A paused song carries on where it stopped. One still fading out is playing and takes neither
    // branch; the fade below just turns its volume around.
    if (source->IsPaused()) {
        source->UnPause();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
    FadeSong(1.0f, false);
}

void GameManager::PauseMusic(bool b) {
    if (b) FadeSong(0.0f, true);
}

void GameManager::StopMusic() {
    // Pauses at once without a fade; PlayMusic can resume from there.
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
}

void GameManager::FadeSong(float volume, bool pauseAtEnd) {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    // One fade at a time, or two tweens would pull the volume in different directions.
    _songFade.Kill();
    // The tween holds a Ref and tests it at each step, since the source may be gone before the
    // fade ends.
    engine::Ref<engine::AudioSource> target(source);
    _songFade = GetEngine()
                    .Tweens()
                    .To([target] { return target ? target->Volume() : 0.0f; },
                        [target](float v) {
                            if (target) target->SetVolume(v);
                        },
                        volume, SONG_FADE_SECONDS)
                    .SetTarget(source);
    if (pauseAtEnd) {
        // Ended or cut short: pause only a song that is really silent by then.
        _songFade.OnKill([target] {
            // A fade-out cut at half volume, for example by PlayMusic, leaves the song running;
            // one that got down to 0 pauses it.
            if (target && target->Volume() == 0.0f) target->Pause();
        });
    }
}

void GameManager::PlayResultSound(const char* path) {
    MusicManager* sounds = MusicManager::Instance();
    if (!sounds) return;
    sounds->Init();
    sounds->SetVolume(1.0f, 1.0f);
    sounds->PlaySound(path, 1.0f);
}

// ---- tabs -------------------------------------------------------------------------------------

void GameManager::SetThisInterfaceInToggle1(bool b) {
    if (!b) return;
    // The tab is set first, because PlayMusic refuses while another one is current.
    SetThisInerface(1);
    PlayMusic(true);
}

void GameManager::SetThisInterfaceInToggle2(bool b) {
    // Records the tab and leaves the song alone; `false` comes from a toggle being switched off
    // and is ignored.
    if (b) SetThisInerface(2);
}

void GameManager::SetThisInterfaceInToggle3(bool b) {
    if (b) SetThisInerface(3);
}

void GameManager::SetThisInerface(int value) {
    GameData::Instance().thisInerface = value;
}

// ---- gold -------------------------------------------------------------------------------------

void GameManager::GoldPlus(int gold) {
    GameData& data = GameData::Instance();
    // Stored before the event goes out, since the listener reads the balance itself. A negative
    // amount flies no coins.
    data.SetGoldNumber(data.GoldNumber() + gold);
    Announce(EVENT_GOLD_CHANGE);
}

void GameManager::PlayMoneyAnimation() {
    SpawnUnderCanvas(notePrefab, 3);
}

void GameManager::SwitchRedBtn(engine::GameObject* redPackBtn) {
    (void)redPackBtn;
    AdTool::inst().RequestDefault(SOURCE_RED_SWITCH);
}

void GameManager::OnGoldChange() {
    const std::int32_t gold = GameData::Instance().GoldNumber();
    const std::int32_t gained = gold - oldGold;
    if (gained > 0) {
        // Integer division: a gain of 2400 flies 3 coins with 0 + 3 = 3 sounds, 7000 flies 8 with
        // 2 + 3 = 5, and 500 flies none but still plays 3 sounds.
        SpawnUnderCanvas(goldPrefab, gained / GOLD_PER_COIN);
        StartCoroutine(PlayGoldSound(gained / GOLD_PER_COIN_SOUND + COIN_SOUNDS_EXTRA));
    }
    // Updated after a loss too, so the next gain is measured from the lowered balance.
    oldGold = gold;
}

engine::Task GameManager::PlayGoldSound(int times) {
    for (int i = 0; i < times; ++i) {
        // Looked up on each turn, as the manager may disappear during the gap between two sounds.
        if (MusicManager* sounds = MusicManager::Instance()) {
            sounds->Init();
            sounds->SetVolume(1.0f, COIN_SOUND_VOLUME);
            sounds->PlaySound(SOUND_GOLD, 1.0f);
        }
        co_await engine::Seconds(COIN_SOUND_GAP);
    }
}

void GameManager::SpawnUnderCanvas(const engine::TemplatePtr& prefab, int count) {
    engine::GameObject* parent = canvas.Get();
    engine::Resources* resources = engine::Resources::Current();
    if (!prefab || !parent || !resources) return;
    for (int i = 0; i < count; ++i) {
        auto made = prefab->Instantiate(parent, *resources);
        if (!made) {
            engine::LogError("GameManager: {}", made.ErrorMessage());
            // Stops at the first failure, so a broken template logs one error instead of one per
            // coin.
            return;
        }
    }
}

// ---- small helpers ----------------------------------------------------------------------------

void GameManager::ShowLoadingText(const std::string& text) {
    if (loadingText) loadingText->SetText(LangProxy::Shown(text));
}

void GameManager::TweenLoadingSlider(float value) {
    engine::Slider* slider = loadingSlider.Get();
    if (!slider) return;
    // Held as a Ref, as in FadeSong, because the slider may be destroyed while the tween runs.
    engine::Ref<engine::Slider> target(slider);
    GetEngine()
        .Tweens()
        .To([target] { return target ? target->Value() : 0.0f; },
            [target](float v) {
                if (target) target->SetValue(v);
            },
            value, SLIDER_TWEEN_SECONDS)
        .SetTarget(slider);
}

void GameManager::Announce(const char* eventName) {
    // Without a hub the event is dropped silently.
    if (EventManger* hub = EventManger::TryInstance()) hub->InvokeEvent(eventName);
}
