// Playing the quiz scene as a player does: taps, the two result panels and their buttons, the
// counters they move, gold, the second chance, the forced video, the energy panel and the widgets
// that follow the counters.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/config/TGameData.h"
#include "game/quiz/AnswerButton.h"
#include "game/quiz/DealPowerManager.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/QuizGold.h"
#include "game/quiz/support/QuizWorld.h"
#include "game/ui/AnimatedButton.h"

namespace {

constexpr const char* RIGHT_PANEL = "QuizCanvas/RightPanel";
constexpr const char* WRONG_PANEL = "QuizCanvas/WrongPanel";
constexpr const char* RIGHT_NEXT = "QuizCanvas/RightPanel/Buttons/NextButton";
constexpr const char* RIGHT_NEXT_LABEL = "QuizCanvas/RightPanel/Buttons/NextButton/Label";
constexpr const char* DOUBLE_GOLD = "QuizCanvas/RightPanel/Buttons/DoubleButton";
constexpr const char* WRONG_NEXT = "QuizCanvas/WrongPanel/Buttons/NextButton";
constexpr const char* WRONG_NEXT_LABEL = "QuizCanvas/WrongPanel/Buttons/NextButton/Label";
constexpr const char* CHANCE = "QuizCanvas/WrongPanel/Buttons/ChanceButton";
constexpr const char* WRONG_SUB = "QuizCanvas/WrongPanel/Card/Sub";
// The right panel's 1.9 s of animation and 2 s of lock make 3.9 s, which leaves 0.3 s to spare.
// Anything under 3.9 would have the tests tap a next button that is still locked.
constexpr double RESULT_SECONDS = 4.2;  // panel animation and the two-second lock

// The quiz is not started on construction: a test calls Start, or serves its own lists and slow
// clips and calls StartQuiz itself. That leaves room to set counters first, as the milestone,
// bucket and help tests do.
class QuizResultTest : public QuizWorld {
protected:
    void Start() {
        ServeCatalogue();
        ASSERT_TRUE(StartQuiz());
        RunSeconds(0.5);
    }
    // Taps the right or a wrong title of the question on screen and waits for the panel.
    std::string Answer(bool right) {
        // A copy taken before the tap, so the returned title still names the answered question
        // after the quiz has moved on.
        const std::string title = Quiz().rightMusicName;
        EXPECT_EQ(title, LastServedClip());  // what the store was asked for is what is asked
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
        // do not compile in a function that returns a string.
        EXPECT_TRUE(Tap(right ? AnswerShowing(title) : AnswerNotShowing(title)));
        RunSeconds(RESULT_SECONDS);
        return title;
    }
    // One question from tap to the next question.
    void PlayOne(bool right, bool video) {
        Answer(right);
        const std::string button = right ? (video ? DOUBLE_GOLD : RIGHT_NEXT) : WRONG_NEXT;
        ASSERT_TRUE(Tap(button)) << button;
        // A lost question shows its right title before the next song.
        RunSeconds(right ? 0.5 : 0.5 + GameManager::RIGHT_ANSWER_SHOWN_SECONDS);
        // With no result open and no right title showing, the next question accepts taps, so calls
        // can be chained in a loop.
        ASSERT_EQ(Quiz().OpenResult(), GameManager::Result::None);
        ASSERT_FALSE(Quiz().IsShowingRightAnswer());
    }
    // The cast to int lets EXPECT_EQ compare the count with plain literals without mixing signed
    // and unsigned.
    int Events(const std::string& id) { return static_cast<int>(analytics_.Named(id).size()); }
    // The path must name an existing object that carries a Button, since neither lookup is
    // checked. IsMarkedRight asks the same of an AnswerButton.
    engine::Button& ButtonAt(const std::string& path) { return *Find(path)->GetComponent<engine::Button>(); }
    bool IsMarkedRight(const std::string& path) {
        return Find(path)->GetComponent<AnswerButton>()->IsShownAsRightAnswer();
    }
    // Goes through Answer0 to Answer3. Together with IsMarkedRight it proves that one given title
    // is marked and no other is.
    int MarkedCount() {
        int marked = 0;
        for (int i = 0; i < 4; ++i)
            marked += IsMarkedRight("QuizCanvas/QuizPage/Answer" + std::to_string(i)) ? 1 : 0;
        return marked;
    }
};

// The checks come in two halves. The first, with the panel open, covers what the tap itself moves;
// the second, after the next button, covers what closing the panel moves.
TEST_F(QuizResultTest, ARightAnswerPaysGoldAndCountsOnceItsPanelIsClosed) {
    Start();
    const int levelBefore = TGameData::NextLevel();
    Answer(true);
    EXPECT_EQ(Alpha(RIGHT_PANEL), 1.0f);
    const int gold = Quiz().randomGoldNumber;
    // The reward is drawn from a half-open range, 5000 to 14999. The tests therefore read the
    // drawn number and compare with it, never with a fixed sum.
    EXPECT_GE(gold, 5000);
    EXPECT_LT(gold, 15000);
    EXPECT_EQ(Label("QuizCanvas/RightPanel/GoldLine/AddGold"), "+" + std::to_string(gold) + "金币");
    // Nothing is counted while the panel shows, but the tap is.
    EXPECT_EQ(Data().RightMusicNumber(), 0);
    EXPECT_EQ(Data().MusicNumber(), 1);
    // Moves by one for an answering tap, right or wrong: in the second-chance test one wrong and
    // one right tap on the same question bring it to 2.
    EXPECT_EQ(Data().ThisDayRightMusic(), 1);
    EXPECT_EQ(Events("猜歌总次数"), 1);
    EXPECT_EQ(Events("猜对歌总次数"), 1);
    EXPECT_EQ(Events("猜歌0-2"), 1);

    ASSERT_TRUE(Tap(RIGHT_NEXT));
    RunSeconds(1.5);  // the coins' flight
    EXPECT_EQ(Data().RightMusicNumber(), 1);
    EXPECT_EQ(Data().MusicNumber(), 2);
    EXPECT_EQ(Data().GoldNumber(), gold);
    EXPECT_EQ(HPrefs::GetValue<std::int32_t>("taskMusicNumber"), 1);
    EXPECT_EQ(TGameData::NextLevel(), levelBefore + 1);
    // Counts results closed in a row without a video. The forced video depends on it.
    EXPECT_EQ(Quiz().NoLookAdvNum(), 1);
    EXPECT_EQ(Label("QuizCanvas/QuizPage/TopBar/Question/QuestionText"), "第2题");
    EXPECT_EQ(Label("QuizCanvas/QuizPage/Milestone/RightCount"), "累计答对1首");
    EXPECT_EQ(Label("QuizCanvas/QuizPage/Milestone/TodayCount"), "今日答对1首");
    // The first milestone stands at nine right answers, so after one there are 9 - 1 = 8 to go.
    EXPECT_EQ(Label("QuizCanvas/QuizPage/Milestone/NextMilestone"), "再答对8首领现金红包");
    EXPECT_EQ(CoinCount(), 0);  // every coin reached the gold counter and went
    EXPECT_EQ(Quiz().rightMusicName, LastServedClip());
}

TEST_F(QuizResultTest, ThePlainNextButtonIsLockedForTwoSecondsAfterThePanelHasComeIn) {
    Start();
    // Taps directly instead of through Answer, whose 4.2 s wait would run past the whole
    // countdown.
    EXPECT_TRUE(Tap(AnswerShowing(Quiz().rightMusicName)));
    EXPECT_EQ(Label(RIGHT_NEXT_LABEL), "");
    EXPECT_FALSE(ButtonAt(RIGHT_NEXT).Interactable());
    // The checks fall 0.05 s after each change: at 1.95 s the animation has ended and the lock
    // shows 2s, at 2.95 s it shows 1s, and at 3.95 s the lock is over.
    RunSeconds(1.95);  // the panel's animation runs 1.9 s
    EXPECT_EQ(Label(RIGHT_NEXT_LABEL), "2s");
    RunSeconds(1.0);
    EXPECT_EQ(Label(RIGHT_NEXT_LABEL), "1s");
    EXPECT_FALSE(ButtonAt(RIGHT_NEXT).Interactable());
    RunSeconds(1.0);
    EXPECT_EQ(Label(RIGHT_NEXT_LABEL), "直接领取");
    EXPECT_TRUE(ButtonAt(RIGHT_NEXT).Interactable());
    // The animation's end positions.
    EXPECT_FLOAT_EQ(Find("QuizCanvas/RightPanel/Gold")->rectTransform.anchoredPosition.y, -111.0f);
    EXPECT_FLOAT_EQ(Find("QuizCanvas/RightPanel/Ribbon")->rectTransform.anchoredPosition.y, 323.0f);
    EXPECT_FLOAT_EQ(Find("QuizCanvas/RightPanel/Light")->rectTransform.localScale.x, 1.0f);
    EXPECT_EQ(Alpha("QuizCanvas/RightPanel/GoldLine"), 1.0f);
}

TEST_F(QuizResultTest, TheDoubleGoldVideoMultipliesTheGoldAndStartsTheNoVideoCountAgain) {
    Start();
    // One round without a video first, so that the count stands at 1 and its return to 0 can be
    // seen.
    PlayOne(true, false);
    EXPECT_EQ(Quiz().NoLookAdvNum(), 1);
    const int before = Data().GoldNumber();
    Answer(true);
    const int gold = Quiz().randomGoldNumber;
    ASSERT_TRUE(Tap(DOUBLE_GOLD));
    RunSeconds(0.5);
    const int paid = Data().GoldNumber() - before;
    // The multiplier is not a fixed number, so the payment is checked as a range, from 1.5 times
    // to twice the gold: a reward of 10000 may pay at most 20000. The lower bound goes through
    // QuizGold::Doubled, so any rounding done there applies to it too.
    EXPECT_GE(paid, QuizGold::Doubled(gold, 1.5f));
    EXPECT_LE(paid, gold * 2);
    EXPECT_EQ(Quiz().NoLookAdvNum(), 0);
    EXPECT_EQ(Events("观看金币翻倍的激励视频的总次数"), 1);
    EXPECT_EQ(Data().RightMusicNumber(), 2);
}

TEST_F(QuizResultTest, ASecondChanceGivesTheEnergyBackAndKeepsTheQuestion) {
    Start();
    const std::vector<std::string> labels = Answers();
    const std::string right = Quiz().rightMusicName;
    const std::string wrongPath = AnswerNotShowing(right);
    ASSERT_TRUE(Tap(wrongPath));
    RunSeconds(RESULT_SECONDS);
    EXPECT_EQ(Alpha(WRONG_PANEL), 1.0f);
    // An answering tap costs one energy, 30 to 29, and the second chance returns that one.
    EXPECT_EQ(Power().体力, 29);
    EXPECT_EQ(Events("猜错歌总次数"), 1);

    ASSERT_TRUE(Tap(CHANCE));
    RunSeconds(0.6);
    EXPECT_EQ(Power().体力, 30);
    // Set once the second chance has been used, and false again when the next question comes.
    // While it is set, another wrong answer is offered no further video.
    EXPECT_TRUE(Data().twoWrongMusic);
    EXPECT_EQ(Answers(), labels);
    EXPECT_EQ(Quiz().rightMusicName, right);
    EXPECT_FALSE(ButtonAt(wrongPath).Interactable());  // the wrong title is out of play
    EXPECT_EQ(MarkedCount(), 0) << "a second chance gives nothing away";
    EXPECT_EQ(Data().MusicNumber(), 1);
    EXPECT_EQ(Quiz().NoLookAdvNum(), 0);

    // The same question, answered right this time, ends it as one question.
    ASSERT_TRUE(Tap(AnswerShowing(right)));
    RunSeconds(RESULT_SECONDS);
    ASSERT_TRUE(Tap(RIGHT_NEXT));
    RunSeconds(0.5);
    // Two taps, but one question: the question number moves from 1 to 2 only when the right panel
    // is closed.
    EXPECT_EQ(Data().MusicNumber(), 2);
    EXPECT_EQ(Data().RightMusicNumber(), 1);
    EXPECT_EQ(Data().ThisDayRightMusic(), 2);
}

TEST_F(QuizResultTest, ALostQuestionShowsItsRightTitleInGreenBeforeTheNextSong) {
    Start();
    const std::vector<std::string> labels = Answers();
    const std::string right = Quiz().rightMusicName;
    const std::string rightPath = AnswerShowing(right);
    EXPECT_EQ(Label(WRONG_SUB), "别灰心，看视频再猜一次");
    Answer(false);
    EXPECT_EQ(Label(WRONG_SUB), "别灰心，看视频再猜一次");
    // Marking the right title this early would make the second chance worthless, so it has to wait
    // until the player gives the chance up.
    EXPECT_EQ(MarkedCount(), 0) << "the panel still offers a second chance";
    ASSERT_TRUE(Tap(WRONG_NEXT));
    RunSeconds(0.5);
    EXPECT_EQ(Alpha(WRONG_PANEL), 0.0f);
    EXPECT_EQ(Answers(), labels) << "the lost question stays on screen";
    EXPECT_TRUE(IsMarkedRight(rightPath));
    EXPECT_EQ(MarkedCount(), 1);
    // Kept for the check after the next song has come: the same Image serves the new question, so
    // it must have lost the green by then.
    auto* face = Find(rightPath)->GetComponent<engine::Image>();
    EXPECT_EQ(face->color, AnswerButton::RIGHT_TOP);
    // A tap now is no answer: nothing is spent or counted.
    const int energy = Power().体力;
    ASSERT_TRUE(Tap(rightPath));
    RunSeconds(0.1);
    EXPECT_EQ(Power().体力, energy);
    EXPECT_EQ(Quiz().OpenResult(), GameManager::Result::None);
    // Passes if the song has stopped or if it still runs at volume zero; what matters is that
    // nothing is heard.
    EXPECT_FALSE(Quiz().audioSource->IsPlaying() && Quiz().audioSource->Volume() > 0.0f);

    RunSeconds(GameManager::RIGHT_ANSWER_SHOWN_SECONDS);
    EXPECT_FALSE(Quiz().IsShowingRightAnswer());
    EXPECT_EQ(MarkedCount(), 0);
    EXPECT_NE(face->color, AnswerButton::RIGHT_TOP);
    EXPECT_NE(Answers(), labels);
    EXPECT_EQ(Quiz().rightMusicName, LastServedClip());
    EXPECT_TRUE(Quiz().audioSource->IsPlaying());
}

TEST_F(QuizResultTest, ATabChosenWhileTheRightTitleShowsKeepsTheNextSongSilent) {
    Start();
    Answer(false);
    ASSERT_TRUE(Tap(WRONG_NEXT));
    // Short enough to fall inside the time the right title is shown, which the next line confirms
    // before the tab is changed.
    RunSeconds(0.3);
    ASSERT_TRUE(Quiz().IsShowingRightAnswer());
    ASSERT_TRUE(Tap("QuizCanvas/TabBar/Tab2"));
    // Outlasts both the showing of the title and a song fade, so a next song that started by
    // mistake would be playing by the check below.
    RunSeconds(GameManager::RIGHT_ANSWER_SHOWN_SECONDS + GameManager::SONG_FADE_SECONDS);
    EXPECT_FALSE(Quiz().IsShowingRightAnswer());
    // A paused source passes too, whatever IsPlaying reports for it.
    EXPECT_FALSE(Quiz().audioSource->IsPlaying() && !Quiz().audioSource->IsPaused());
    ASSERT_TRUE(Tap("QuizCanvas/TabBar/Tab1"));
    RunSeconds(0.6);
    EXPECT_TRUE(Quiz().audioSource->IsPlaying());
}

TEST_F(QuizResultTest, ASecondWrongAnswerLeadsOnThroughTheNextLookWithoutAVideo) {
    Start();
    const std::string right = Quiz().rightMusicName;
    ASSERT_TRUE(Tap(AnswerNotShowing(right)));
    RunSeconds(RESULT_SECONDS);
    ASSERT_TRUE(Tap(CHANCE));
    RunSeconds(0.6);
    // Read after the second-chance video, so that one is already in the number and any further
    // video would show as a difference.
    const int videos = QuizAdPlugin::videosShown;
    ASSERT_TRUE(Tap(AnswerNotShowing(right)));
    RunSeconds(RESULT_SECONDS);
    // The plain "next" stays locked and empty; the video button shows its "next" look.
    EXPECT_EQ(Label(WRONG_NEXT_LABEL), "");
    EXPECT_FALSE(ButtonAt(WRONG_NEXT).Interactable());
    EXPECT_EQ(Alpha("QuizCanvas/WrongPanel/Buttons/ChanceButton/Badge"), 0.0f);
    auto* image = Find(CHANCE)->GetComponent<engine::Image>();
    // The same ChanceButton object is used for both looks. Its sprite, badge and needAd have to
    // change together, or the button would promise a video it does not play.
    EXPECT_EQ(image->sprite, resources_->Load<engine::Sprite>("Quiz/Sprites/btn_next"));
    EXPECT_FALSE(Find(CHANCE)->GetComponent<UI::AnimatedButton>()->needAd);
    EXPECT_EQ(Label(WRONG_SUB), "这次的机会用完了，听听下一首吧");

    ASSERT_TRUE(Tap(CHANCE));
    RunSeconds(0.6);
    EXPECT_TRUE(IsMarkedRight(AnswerShowing(right)));
    RunSeconds(GameManager::RIGHT_ANSWER_SHOWN_SECONDS);
    EXPECT_EQ(QuizAdPlugin::videosShown, videos);
    EXPECT_EQ(Quiz().OpenResult(), GameManager::Result::None);
    EXPECT_EQ(Data().MusicNumber(), 2);
    // The second-chance video left the count at 0, and closing this result without one makes it 1.
    EXPECT_EQ(Quiz().NoLookAdvNum(), 1);
    EXPECT_FALSE(Data().twoWrongMusic);
}

TEST_F(QuizResultTest, TheSeventhResultInARowClosedWithoutAVideoForcesOne) {
    Start();
    const int videos = QuizAdPlugin::videosShown;
    // Right and wrong answers alternate, which shows that both kinds of result add to the same
    // count.
    for (int i = 0; i < 6; ++i)
        PlayOne(i % 2 == 0, false);
    EXPECT_EQ(Quiz().NoLookAdvNum(), 6);
    EXPECT_EQ(QuizAdPlugin::videosShown, videos);
    // The seventh close without a video: the count does not stay at 7, the video is shown and it
    // starts again from 0.
    PlayOne(false, false);
    EXPECT_EQ(QuizAdPlugin::videosShown, videos + 1);
    EXPECT_EQ(Quiz().NoLookAdvNum(), 0);
    int forced = 0;
    // Filters by source as well as by id, so a rewarded video asked for elsewhere is not taken for
    // the forced one.
    for (const auto& e : analytics_.events)
        forced += e.id == "AD_RequireREWARD" && e.Param("source") == GameManager::SOURCE_FORCED_VIDEO ? 1 : 0;
    EXPECT_EQ(forced, 1);
}

TEST_F(QuizResultTest, AVideoInBetweenStartsTheCountAgain) {
    Start();
    const int videos = QuizAdPlugin::videosShown;
    for (int i = 0; i < 6; ++i)
        PlayOne(true, false);
    // Thirteen results are closed in all, but the video on the seventh splits them into two runs
    // of six, and neither run reaches seven.
    PlayOne(true, true);
    for (int i = 0; i < 6; ++i)
        PlayOne(false, false);
    EXPECT_EQ(QuizAdPlugin::videosShown, videos + 1);  // only the one the player chose
    EXPECT_EQ(Quiz().NoLookAdvNum(), 6);
    EXPECT_EQ(Data().PlayVideo(), 1) << "the day's video task counts it";
}

TEST_F(QuizResultTest, TheFirstMilestoneIsReachedAtNineRightAnswers) {
    // Set before Start so that the bar and its label already show 8 of 9 when the quiz opens.
    Data().SetRightMusicNumber(8);
    Start();
    auto* slider = Find("QuizCanvas/QuizPage/Milestone/Progress")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->maxValue, 9.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
    EXPECT_EQ(Label("QuizCanvas/QuizPage/Milestone/NextMilestone"), "再答对1首领现金红包");
    PlayOne(true, false);
    EXPECT_EQ(Data().AllMoneyNumber(), 1);
    EXPECT_EQ(Data().MoneyMusicNumberIndex(), 1);
    // The next milestone lies 18 beyond the nine reached, at 27 right answers.
    EXPECT_EQ(Label("QuizCanvas/QuizPage/Milestone/NextMilestone"), "再答对18首领现金红包");
    // The reward of the milestone waits to be collected: the bar stands full.
    EXPECT_FLOAT_EQ(slider->maxValue, 9.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 9.0f);
}

TEST_F(QuizResultTest, TodaysTapCountSendsItsBucketEventOnlyAtTheBucketsStart) {
    // The bucket goes by the count before the tap. Starting at 1, the taps find 1, 2 and 3, and
    // only the 3 opens a bucket, 3-5. The 0-2 event needs a tap that finds 0, as in the first
    // test.
    Data().SetThisDayRightMusic(1);
    Start();
    PlayOne(false, false);
    EXPECT_EQ(Events("猜歌0-2"), 0);
    EXPECT_EQ(Data().ThisDayRightMusic(), 2);
    PlayOne(false, false);
    EXPECT_EQ(Events("猜歌3-5"), 0);
    PlayOne(false, false);
    EXPECT_EQ(Events("猜歌3-5"), 1);
    EXPECT_EQ(Data().ThisDayRightMusic(), 4);
}

TEST_F(QuizResultTest, ALateClipKeepsTheResultPanelUpWithATipUntilItIsThere) {
    ServeLists(ListOf(Titles()), ListOf(Titles()));
    // Registered before ServeAllClips so that the first song comes without delay and the quiz
    // starts with a clip; only the later ones are slow.
    http_.AddAnswer(platform::HttpMethod::Get, std::string(SONGS) + "*",
                    platform::HttpResponse{200, Mp3Bytes(), {}});
    ServeAllClips(600);  // every later clip takes ten seconds
    ASSERT_TRUE(StartQuiz());
    Answer(true);
    ASSERT_TRUE(Tap(RIGHT_NEXT));
    RunSeconds(0.4);
    EXPECT_EQ(Label("QuizCanvas/TipToast/Text"), "音乐未加载");
    EXPECT_GT(Alpha("QuizCanvas/TipToast"), 0.5f);
    // The refused tap changes nothing: the panel stays open and the right answer is not yet
    // counted, so a second tap cannot count it twice.
    EXPECT_EQ(Quiz().OpenResult(), GameManager::Result::Right);
    EXPECT_EQ(Alpha(RIGHT_PANEL), 1.0f);
    EXPECT_EQ(Data().RightMusicNumber(), 0);
    ASSERT_TRUE(RunUntil([this] { return Quiz().clip != nullptr; }, 10.0));
    ASSERT_TRUE(Tap(RIGHT_NEXT));
    EXPECT_EQ(Data().RightMusicNumber(), 1);
    EXPECT_EQ(Quiz().OpenResult(), GameManager::Result::None);
}

TEST_F(QuizResultTest, AClipThatArrivesForAnOlderQuestionIsNeverPlayedUnderANewOne) {
    ServeLists(ListOf(Titles()), ListOf(Titles()));
    // Delays are in frames, 600 to ten seconds. This clip comes after about 6.7 s, past the four
    // seconds of loading, and later ones take 15 s.
    http_.AddAnswer(platform::HttpMethod::Get, std::string(SONGS) + "*",
                    platform::HttpResponse{200, Mp3Bytes(), {}},
                    400);      // the first clip comes after the loading has given up
    ServeAllClips(900);        // the next one later still
    ASSERT_TRUE(StartQuiz());  // silent, after four seconds
    EXPECT_EQ(Quiz().clip, nullptr);
    Answer(false);
    ASSERT_TRUE(RunUntil([this] { return Now() > 8.0; }, 10.0));  // the first clip has arrived by now
    // Still null although the first clip is in: it belongs to the question already answered and
    // must not stand in for the next song.
    EXPECT_EQ(Quiz().clip, nullptr);
    ASSERT_TRUE(Tap(WRONG_NEXT));
    EXPECT_EQ(Quiz().OpenResult(), GameManager::Result::Wrong);
    ASSERT_TRUE(RunUntil([this] { return Quiz().clip != nullptr; }, 20.0));
}

TEST_F(QuizResultTest, WithoutEnergyATapOpensTheEnergyPanelAndItsVideoGivesTwenty) {
    Start();
    // The loop needs no body: CostPower spends energy as it is called and returns false once there
    // is too little left.
    while (Power().CostPower()) {
    }
    const std::vector<std::string> labels = Answers();
    ASSERT_TRUE(Tap(AnswerShowing(Quiz().rightMusicName)));
    RunSeconds(0.5);
    EXPECT_EQ(Alpha("QuizCanvas/BuyPowerPanel"), 1.0f);
    EXPECT_EQ(Events("猜歌总次数"), 0);
    EXPECT_EQ(Data().ThisDayRightMusic(), 0);
    EXPECT_EQ(Quiz().OpenResult(), GameManager::Result::None);
    EXPECT_EQ(Answers(), labels);
    EXPECT_TRUE(ButtonAt(AnswerShowing(Quiz().rightMusicName)).Interactable());

    ASSERT_TRUE(Tap("QuizCanvas/BuyPowerPanel/Card/VideoButton"));
    RunSeconds(0.6);
    // The energy was run down to nothing, so the 20 is exactly what the video gave.
    EXPECT_EQ(Power().体力, 20);
    EXPECT_EQ(Alpha("QuizCanvas/BuyPowerPanel"), 0.0f);
    EXPECT_EQ(Events("观看回复体力的激励视频"), 1);
    ASSERT_TRUE(Tap(AnswerShowing(Quiz().rightMusicName)));
    // Checked without running any time: the result opens with the tap itself, before its panel has
    // come in.
    EXPECT_EQ(Quiz().OpenResult(), GameManager::Result::Right);
}

TEST_F(QuizResultTest, TheSongStaysSilentOutsideTheQuizTabAndResumesOnIt) {
    Start();
    engine::AudioSource& song = *Quiz().audioSource;
    EXPECT_TRUE(song.IsPlaying());
    ASSERT_TRUE(Tap("QuizCanvas/TabBar/Tab2"));
    RunSeconds(0.6);
    EXPECT_EQ(Data().thisInerface, 2);
    EXPECT_FALSE(song.IsPlaying());
    // Asks for the song directly while another tab is open. The request must be held back by the
    // tab, not merely by nobody asking.
    Quiz().PlayMusic(true);
    RunSeconds(0.6);
    EXPECT_FALSE(song.IsPlaying());
    ASSERT_TRUE(Tap("QuizCanvas/TabBar/Tab1"));
    RunSeconds(0.6);
    EXPECT_EQ(Data().thisInerface, 1);
    EXPECT_TRUE(song.IsPlaying());
    EXPECT_FLOAT_EQ(song.Volume(), 1.0f);
}

TEST_F(QuizResultTest, GoldFromElsewhereFliesInAsOneCoinPer800) {
    Start();
    // 16000 gold at 800 a coin makes 20 coins. They are counted after two frames, before any has
    // landed, and are all gone 1.3 s later.
    Quiz().GoldPlus(20 * 800);
    Frames(2);
    EXPECT_EQ(CoinCount(), 20);
    RunSeconds(1.3);
    EXPECT_EQ(CoinCount(), 0);
    EXPECT_EQ(Data().GoldNumber(), 16000);
}

TEST_F(QuizResultTest, TheHelpPanelExplainsBothCashOuts) {
    Data().SetRightMusicNumber(3);
    Start();
    ASSERT_TRUE(Tap("QuizCanvas/QuizPage/Milestone/HelpButton"));
    RunSeconds(0.3);
    EXPECT_EQ(Alpha("QuizCanvas/HelpPanel"), 1.0f);
    EXPECT_EQ(Label("QuizCanvas/HelpPanel/Card/Body/Text"),
              "0.3元提现说明:\n新手专享，猜对5首歌即可领取\n【当前已猜对歌曲数】：3首");
    ASSERT_TRUE(Tap("QuizCanvas/HelpPanel/Card/Tab10"));
    EXPECT_EQ(Label("QuizCanvas/HelpPanel/Card/Body/Text"),
              "1.0元提现说明:"
              "\n连续登录5天，每天猜对20首歌曲，即可提现\n【已登录天数】：0天\n【当前已猜对歌曲数】：3首");
    // The second tab's longer text needs a taller backdrop. Closing the panel has to bring the
    // height back to 1723, or the next opening would start with the wrong size.
    EXPECT_FLOAT_EQ(Find("QuizCanvas/HelpPanel/Backdrop")->rectTransform.sizeDelta.y, 1964.0f);
    ASSERT_TRUE(Tap("QuizCanvas/HelpPanel/Card/OkButton"));
    RunSeconds(0.3);
    EXPECT_EQ(Alpha("QuizCanvas/HelpPanel"), 0.0f);
    EXPECT_EQ(Alpha("QuizCanvas/HelpPanel/Card/Body"), 0.0f);
    EXPECT_FLOAT_EQ(Find("QuizCanvas/HelpPanel/Backdrop")->rectTransform.sizeDelta.y, 1723.0f);
}

}  // namespace
