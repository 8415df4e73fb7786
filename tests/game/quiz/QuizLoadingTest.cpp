// The quiz scene's start: the loading panel, the two song lists with their failures, the first
// clip, clips that are missing or late, and clips kept from earlier sessions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "game/config/GameData.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/support/QuizWorld.h"
#include "platform/http/HttpRequest.h"
#include "platform/storage/ClipCache.h"

namespace {

constexpr const char* LOADING = "QuizCanvas/LoadingPanel";
constexpr const char* LOADING_TEXT = "QuizCanvas/LoadingPanel/Message";

class QuizLoadingTest : public QuizWorld {
protected:
    // Only the active list holds the quiz up: the other one is asked for beside it until it comes.
    void ExpectTheQuizStartsWithout(const char* missing, const char* active, int musicNumber) {
        http_.AddRepeatingAnswer(platform::HttpMethod::Get, std::string(SONGS) + missing,
                                 platform::HttpResponse{404, "", {}});
        ServeCatalogue();
        GameData::Instance().SetMusicNumber(musicNumber);
        ASSERT_TRUE(StartQuiz(10.0));
        EXPECT_EQ(ListRequests(active), 1);
        const int asked = ListRequests(missing);
        RunSeconds(8.0);
        EXPECT_GT(ListRequests(missing), asked) << "still asked for in the background";
        EXPECT_LE(ListRequests(missing), asked + 4) << "with a growing pause";
        EXPECT_EQ(ListRequests(active), 1);
    }
};

TEST_F(QuizLoadingTest, TheFirstQuestionShowsOnceTheListsAndItsClipHaveArrived) {
    ServeCatalogue();
    ASSERT_TRUE(StartQuiz());
    RunSeconds(0.5);  // the panel's fade-out
    EXPECT_EQ(Alpha(LOADING), 0.0f);
    const std::vector<std::string> shown = Answers();
    const std::string right = LastServedClip();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), right), 1) << right;
    EXPECT_EQ(Quiz().rightMusicName, right);
    EXPECT_EQ(ClipRequests().size(), 1u);
    EXPECT_EQ(ListRequests("musicname.csv"), 1);
    EXPECT_EQ(ListRequests("top50.csv"), 1);
    EXPECT_EQ(analytics_.Named("APP_LOAD_FINISH").size(), 1u);
}

TEST_F(QuizLoadingTest, AStoreThatCannotSaveIsToldOnceTheQuizShows) {
    preferences_.RefuseSaves();
    ServeCatalogue();
    ASSERT_TRUE(StartQuiz());
    EXPECT_EQ(Label("QuizCanvas/TipToast/Text"), "存储空间不可写入，本次游戏进度将无法保存");
}

TEST_F(QuizLoadingTest, AFailedActiveListKeepsTheLoadingPanelAndIsAskedForAgainWithAGrowingPause) {
    // Both lists fail for the first three rounds; the Top-50 list is the active one. The third
    // time its answer is a good list past the size limit of a song list: cut off, so a failure.
    std::string oversized = ListOf(Titles());
    while (oversized.size() <= platform::HttpBodyLimit::SONG_LIST)
        oversized += "," + ListOf(Titles());
    for (int round = 0; round < 3; ++round) {
        http_.AddAnswer(platform::HttpMethod::Get, std::string(SONGS) + "musicname.csv",
                        platform::HttpResponse{503, "", {}});
        http_.AddAnswer(
            platform::HttpMethod::Get, std::string(SONGS) + "top50.csv",
            round < 2 ? platform::HttpResponse{503, "", {}} : platform::HttpResponse{200, oversized, {}});
    }
    ServeCatalogue();
    LoadQuizScene();
    ASSERT_TRUE(RunUntil([this] { return ListRequests("top50.csv") == 1; }));
    RunSeconds(0.1);
    EXPECT_EQ(Label(LOADING_TEXT), "歌曲列表加载失败，1秒后重试");
    EXPECT_EQ(Alpha(LOADING), 1.0f);

    std::vector<double> retries;
    int seen = 1;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (ListRequests("top50.csv") > seen) {
                retries.push_back(Now());
                seen = ListRequests("top50.csv");
            }
            return GameManager::Instance()->IsReady();
        },
        30.0));
    ASSERT_EQ(retries.size(), 3u);
    // 1, 2 and 4 seconds after the failed rounds (a round itself takes a few frames).
    EXPECT_NEAR(retries[1] - retries[0], 2.0, 0.2);
    EXPECT_NEAR(retries[2] - retries[1], 4.0, 0.2);
    EXPECT_EQ(ListRequests("top50.csv"), 4);
    EXPECT_FALSE(Answers()[0].empty());
}

TEST_F(QuizLoadingTest, FromTheFiftiethQuestionAMissingTop50ListHoldsNothingUp) {
    ExpectTheQuizStartsWithout("top50.csv", "musicname.csv", 60);
}

TEST_F(QuizLoadingTest, BeforeTheFiftiethQuestionAMissingFullListHoldsNothingUp) {
    ExpectTheQuizStartsWithout("musicname.csv", "top50.csv", 0);
}

TEST_F(QuizLoadingTest, TheRetryButtonAsksForTheListsAtOnceAndOnlyShowsWhileWaiting) {
    constexpr const char* RETRY = "QuizCanvas/LoadingPanel/RetryButton";
    // The active list (Top 50 before the fiftieth question) fails four times: the fourth pause
    // would be 8 seconds.
    for (int round = 0; round < 4; ++round)
        http_.AddAnswer(platform::HttpMethod::Get, std::string(SONGS) + "top50.csv",
                        platform::HttpResponse{503, "", {}});
    ServeCatalogue();
    LoadQuizScene();
    ASSERT_TRUE(RunUntil([this] { return ListRequests("top50.csv") == 4; }, 20.0));
    RunSeconds(0.2);
    EXPECT_EQ(Label(LOADING_TEXT), "歌曲列表加载失败，8秒后重试");
    ASSERT_TRUE(Find(RETRY)->ActiveInHierarchy());
    EXPECT_EQ(Label(std::string(RETRY) + "/Label"), "重试");
    ASSERT_TRUE(Tap(RETRY));
    Frames(3);
    EXPECT_EQ(ListRequests("top50.csv"), 5) << "asked at once, not after 8 seconds";
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsReady(); }, 10.0));
    EXPECT_FALSE(Find(RETRY)->ActiveInHierarchy());
    RunSeconds(0.3);  // the panel fades out
    EXPECT_EQ(Alpha(LOADING), 0.0f);
}

TEST_F(QuizLoadingTest, ListsTooThinForAQuestionAreAskedForAgainAndBuildNothing) {
    // Three accepted names (and a Latin one) cannot fill a question.
    http_.AddAnswer(platform::HttpMethod::Get, std::string(SONGS) + "musicname.csv",
                    platform::HttpResponse{200, "青瓦听雨,北岸灯火,山茶花信,Summer", {}});
    http_.AddAnswer(platform::HttpMethod::Get, std::string(SONGS) + "top50.csv",
                    platform::HttpResponse{200, "青瓦听雨,北岸灯火,山茶花信,Summer", {}});
    ServeCatalogue();
    LoadQuizScene();
    ASSERT_TRUE(RunUntil([this] { return ListRequests("top50.csv") == 1; }));
    RunSeconds(0.5);
    EXPECT_TRUE(ClipRequests().empty());
    EXPECT_EQ(Label(LOADING_TEXT), "歌曲列表加载失败，1秒后重试");
    ASSERT_TRUE(RunUntil([this] { return GameManager::Instance()->IsReady(); }, 5.0));
    EXPECT_EQ(ListRequests("top50.csv"), 2);
}

TEST_F(QuizLoadingTest, TheFullListTakesOverFromTheFiftiethQuestion) {
    const std::vector<std::string> top{"青瓦听雨", "北岸灯火", "山茶花信", "小城慢车"};
    const std::vector<std::string> full{"海盐与薄荷", "星河渡口", "纸鸢与晚风", "云端的邮差", "银杏落满街"};
    ServeLists(ListOf(full), ListOf(top));
    ServeAllClips();
    GameData::Instance().SetMusicNumber(50);
    ASSERT_TRUE(StartQuiz());
    for (const std::string& title : Answers())
        EXPECT_NE(std::find(full.begin(), full.end(), title), full.end()) << title;
}

TEST_F(QuizLoadingTest, AFullListTooThinWhenItTakesOverBringsTheLoadingPanelBackUntilItIsBetter) {
    // The Top-50 list (five titles) serves the first questions; the full list, active from the
    // fiftieth question on, has only three names until its third answer.
    const std::string thin = "青瓦听雨,北岸灯火,山茶花信";
    for (int i = 0; i < 2; ++i)
        http_.AddAnswer(platform::HttpMethod::Get, std::string(SONGS) + "musicname.csv",
                        platform::HttpResponse{200, thin, {}});
    ServeLists(ListOf(Titles()), ListOf({Titles().begin(), Titles().begin() + 5}));
    ServeAllClips();
    GameData::Instance().SetMusicNumber(49);
    ASSERT_TRUE(StartQuiz());
    ASSERT_TRUE(Tap(AnswerNotShowing(Quiz().rightMusicName)));
    RunSeconds(4.2);
    ASSERT_TRUE(Tap("QuizCanvas/WrongPanel/Buttons/NextButton"));
    RunSeconds(0.5 + GameManager::RIGHT_ANSWER_SHOWN_SECONDS);
    // The fiftieth question's tap refills both pools from the thin list: no question can be built.
    ASSERT_TRUE(Tap(AnswerNotShowing(Quiz().rightMusicName)));
    RunSeconds(0.5);
    EXPECT_TRUE(Quiz().IsRecovering());
    EXPECT_EQ(Alpha(LOADING), 1.0f);
    EXPECT_EQ(Label(LOADING_TEXT), "歌曲列表加载失败，1秒后重试");
    const size_t clipsBefore = ClipRequests().size();
    ASSERT_TRUE(RunUntil([this] { return !Quiz().IsRecovering(); }, 10.0));
    EXPECT_EQ(ListRequests("musicname.csv"), 3);  // the start, a second thin answer, a good one
    ASSERT_TRUE(RunUntil([this] { return Quiz().clip != nullptr; }));
    EXPECT_EQ(ClipRequests().size(), clipsBefore + 1);
    RunSeconds(4.0);
    ASSERT_TRUE(Tap("QuizCanvas/WrongPanel/Buttons/NextButton"));
    RunSeconds(0.5 + GameManager::RIGHT_ANSWER_SHOWN_SECONDS);
    EXPECT_EQ(Alpha(LOADING), 0.0f);
    EXPECT_EQ(Data().MusicNumber(), 51);
    EXPECT_EQ(Quiz().OpenResult(), GameManager::Result::None);
}

TEST_F(QuizLoadingTest, AFirstClipThatNeverComesStartsTheQuizSilentAfterFourSeconds) {
    ServeLists(ListOf(Titles()), ListOf(Titles()));
    ServeAllClips(1000000);  // never, as far as this test goes
    LoadQuizScene();
    ASSERT_TRUE(RunUntil([this] { return ClipRequests().size() == 1; }));
    const double asked = Now();
    ASSERT_TRUE(RunUntil([this] { return GameManager::Instance()->IsReady(); }, 10.0));
    EXPECT_NEAR(Now() - asked, 4.0, 0.1);
    EXPECT_EQ(Quiz().rightMusicName, ClipRequests()[0]);
    EXPECT_EQ(Quiz().clip, nullptr);
}

TEST_F(QuizLoadingTest, AFirstClipArrivingAfterTwoAndAHalfSecondsClosesTheLoadingAtTheNextCheck) {
    ServeLists(ListOf(Titles()), ListOf(Titles()));
    ServeAllClips(150);  // 2.5 s of frames
    LoadQuizScene();
    ASSERT_TRUE(RunUntil([this] { return ClipRequests().size() == 1; }));
    const double asked = Now();
    ASSERT_TRUE(RunUntil([this] { return GameManager::Instance()->IsReady(); }, 10.0));
    EXPECT_NEAR(Now() - asked, 3.0, 0.1);
    EXPECT_NE(Quiz().clip, nullptr);
}

TEST_F(QuizLoadingTest, AMissingSongIsTriedThreeTimesThenReplacedWithoutAWordWhileTheQuizLoads) {
    // Every title but one is missing from the store, so the first song drawn is likely missing;
    // whatever is drawn, each missing title is asked for exactly three times in a row.
    const std::string present = Titles().back();
    for (const std::string& title : Titles()) {
        if (title != present) MissingClip(title);
    }
    ServeCatalogue();
    ASSERT_TRUE(StartQuiz(60.0));
    const std::vector<std::string> asked = ClipRequests();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), present);
    for (size_t i = 0; i + 1 < asked.size(); i += 3) {
        ASSERT_LT(i + 2, asked.size());
        EXPECT_EQ(asked[i + 1], asked[i]);
        EXPECT_EQ(asked[i + 2], asked[i]);
    }
    EXPECT_EQ(Quiz().rightMusicName, present);
    EXPECT_EQ(Label("QuizCanvas/TipToast/Text"), "");
}

class FailingClips : public QuizWorld, public ::testing::WithParamInterface<platform::HttpResponse> {};

TEST_P(FailingClips, AreAskedForWithAPauseThatGrowsAcrossSongsOnceTheQuizRuns) {
    ServeLists(ListOf(Titles()), ListOf(Titles()));
    http_.AddRepeatingAnswer(platform::HttpMethod::Get, std::string(SONGS) + "*", GetParam());
    // The loading panel gives up on the first clip after a few seconds and the quiz starts silent.
    ASSERT_TRUE(StartQuiz());
    http_.ClearRequests();
    // Without a pause this was about 15 requests a second; with it 0.25 + 0.5 + … + 16 + 30 s.
    RunSeconds(62.0);
    const std::size_t asked = ClipRequests().size();
    EXPECT_GE(asked, 8u);
    EXPECT_LE(asked, 9u);
    EXPECT_EQ(Label("QuizCanvas/TipToast/Text"), "歌曲加载失败，正在重试，请检查网络");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailingClips,
    ::testing::Values(platform::HttpResponse{404, "", {}},
                      platform::HttpResponse{200, "<html>not a song</html>", {}},
                      // Over the clip limit: cut off, as the real client does.
                      platform::HttpResponse{
                          200, std::string(platform::HttpBodyLimit::CLIP + 1, '\xFF'), {}}));

TEST_F(QuizLoadingTest, TheEmptyNameBecomesAQuestionAndIsReplacedWhenItsClipFails) {
    // "" passes the name filter; "https://songs.test/.mp3" is not a song.
    http_.AddRepeatingAnswer(platform::HttpMethod::Get, ClipUrl(""), platform::HttpResponse{404, "", {}});
    const std::string list = "青瓦听雨,,北岸灯火,山茶花信,小城慢车";
    ServeLists(list, list);
    ServeAllClips();
    ASSERT_TRUE(StartQuiz(30.0));
    EXPECT_NE(Quiz().rightMusicName, "");
    const std::vector<std::string> asked = ClipRequests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), ""), asked.front().empty() ? 3 : 0);
}

TEST_F(QuizLoadingTest, KeptClipsPlayWithoutARequestAndOneThatNoLongerDecodesIsFetchedAgain) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lyricanto-kept-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    platform::ClipCache cache(folder, 1 << 24);
    platform::Services::Current().clipCache = &cache;
    // Every title is kept with bytes that check out on disk but are no MP3 (a clip kept by a
    // build whose decoder read more than this one does).
    for (const std::string& title : Titles())
        ASSERT_TRUE(cache.Store(title, "ID3 but no audio frames"));
    ServeCatalogue();
    ASSERT_TRUE(StartQuiz());
    const std::string right = Quiz().rightMusicName;
    EXPECT_EQ(ClipRequests(), std::vector<std::string>{right});
    EXPECT_EQ(cache.Read(right), Mp3Bytes()) << "the download replaced the kept bytes";
    ASSERT_TRUE(Quiz().audioSource.Get());
    EXPECT_TRUE(Quiz().audioSource->IsPlaying());

    // Every title is now kept whole: the next question plays from the cache, not from the store.
    for (const std::string& title : Titles())
        ASSERT_TRUE(cache.Store(title, Mp3Bytes()));
    ASSERT_TRUE(Tap(AnswerShowing(right)));
    RunSeconds(4.2);  // the result panel's animation and its two-second lock
    ASSERT_TRUE(Tap("QuizCanvas/RightPanel/Buttons/NextButton"));
    RunSeconds(0.5);
    EXPECT_NE(Quiz().rightMusicName, right);
    EXPECT_EQ(ClipRequests(), std::vector<std::string>{right});
    ASSERT_TRUE(Quiz().audioSource->Clip());
    EXPECT_EQ(Quiz().audioSource->Clip()->Name(), Quiz().rightMusicName);
    EXPECT_TRUE(Quiz().audioSource->IsPlaying());
    platform::Services::Current().clipCache = nullptr;
    std::filesystem::remove_all(folder);
}

}  // namespace
