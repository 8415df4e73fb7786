// The quiz scene's task tab with its real layout, headless: fixed tasks, the task table's rows
// and their claim pause, the daily and afternoon bonuses across the day, the daily reset, the
// milestone withdrawals and the check-in panel fed with a server list.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/config/TGameData.h"
#include "game/launch/EventManger.h"
#include "game/quiz/MusicManager.h"
#include "game/quiz/support/QuizWorld.h"
#include "game/server/BaseConfig.h"
#include "game/server/BlockManager.h"
#include "game/server/LoginSystem.h"
#include "game/server/MonkeyUserData.h"
#include "game/tasks/EveryDaySign.h"
#include "game/tasks/EveryDaySignIn.h"
#include "game/tasks/EveryDayTask.h"
#include "game/tasks/EveryDayTaskVideo.h"
#include "game/tasks/MusicTask.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskParts.h"
#include "game/tasks/Zindle_DailyCheck.h"

namespace {

// Loads the real quiz scene on a manual clock, calls the task components' click methods and reads
// the outcome back from labels, sliders, sibling order, balances and stored keys. A test sets the
// clock and the stored progress first and then calls Open, so that the components start from them.
// Opening again stands for a restart of the app: the scene is new while the preferences stay. The
// check-in tests build on the same fixture and hand LoginSystem a list of days before the scene
// opens, or none at all.
constexpr const char* CONTENT = "QuizCanvas/TaskPage/Scroll/Viewport/Content/";
constexpr const char* TIP = "QuizCanvas/TipToast/Text";

// The objects and components the helpers return belong to the scene loaded last, so a test looks
// them up again after another Open instead of keeping the pointers.
class TaskTabTest : public QuizWorld {
protected:
    // Only day, hour and minute vary; the month is March 2026, so day 2 is the date the afternoon
    // test stores as 03/02/2026.
    void At(int day, int hour, int minute) { Clock().SetLocalDateTime(2026, 3, day, hour, minute, 0); }
    // The quiz scene (again), run until its components have started.
    void Open() {
        LoadQuizScene();
        Frames(3);
    }
    // The path continues CONTENT, which ends in a slash. The tests pass an empty path to reach the
    // Task component on the content object itself.
    engine::GameObject* Part(const std::string& path) { return Find(std::string(CONTENT) + path); }
    // Null means either that no object has the path or that the object lacks the component.
    template <class T>
    T* Of(const std::string& path) {
        engine::GameObject* object = Part(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Locked(const std::string& button) { return !Of<engine::Button>(button)->Interactable(); }
    // Claimed tasks move to the end of their parent, and this is how the tests see it: among four
    // siblings the last has index 3. A path that finds nothing counts as not last.
    bool Last(const std::string& path) {
        engine::GameObject* object = Part(path);
        return object && object->SiblingIndex() == static_cast<int>(object->Parent()->Children().size()) - 1;
    }
    // The rows come in sibling order, which is the order shown. A row being destroyed can still be
    // among the children, so it is skipped. Claims reorder and remove rows, so the list is read
    // again after frames have run.
    std::vector<MusicTask*> Rows() {
        std::vector<MusicTask*> rows;
        for (const auto& child : Part("Rows")->Children())
            if (!child->IsDestroying())
                if (auto* row = child->GetComponent<MusicTask>()) rows.push_back(row);
        return rows;
    }
    std::string RowButton(MusicTask* row) { return row->musicTaskButtonTxt->GetText(); }
    std::string Tip() { return Label(TIP); }
    // Whether one of the effect sources is playing the clip of `path` now.
    bool Sounding(const std::string& path) {
        // Clips are compared by pointer, so this relies on GetAudioClip handing back the same clip
        // object the playing source holds. Before there is a manager nothing can sound.
        MusicManager* sounds = MusicManager::Instance();
        if (!sounds) return false;
        const engine::AudioClipPtr clip = sounds->GetAudioClip(path);
        for (const auto& source : sounds->usedSoundAudioSourceList)
            if (source && source->IsPlaying() && source->Clip() == clip) return true;
        return false;
    }
};

TEST_F(TaskTabTest, WithTwentyFiveRightAnswersTenAndTwentyAreClaimableAndThirtyShowsTwentyFive) {
    At(2, 10, 0);
    Data().SetRightMusicNumber(25);
    Open();
    // The shown value stops at the task's target: 25 right answers appear as 10 and 20 on the
    // first two tasks, and as 25 of 30 on the third.
    EXPECT_FLOAT_EQ(Of<engine::Slider>("Fixed/Task0/Slider")->Value(), 10.0f);
    EXPECT_FLOAT_EQ(Of<engine::Slider>("Fixed/Task1/Slider")->Value(), 20.0f);
    EXPECT_FLOAT_EQ(Of<engine::Slider>("Fixed/Task2/Slider")->Value(), 25.0f);
    EXPECT_FLOAT_EQ(Of<engine::Slider>("Fixed/Task2/Slider")->maxValue, 30.0f);
    EXPECT_EQ(Label(std::string(CONTENT) + "Fixed/Task2/Text"), "累计猜对30首歌");
    EXPECT_TRUE(Find("QuizCanvas/TabBar/Tab2/Tips")->ActiveSelf()) << "the tab's indicator lights up";

    Task* tasks = Of<Task>("");
    // The argument is the task's index, not its song count: 2 is the thirty-song task, which 25
    // answers do not finish, so the money stays at 0.
    tasks->TaskOnClick(2);
    EXPECT_EQ(Tip(), "任务未完成");
    EXPECT_FLOAT_EQ(Data().Money(), 0.0f);
    tasks->TaskOnClick(1);
    EXPECT_EQ(Tip(), "领取成功");
    EXPECT_FLOAT_EQ(Data().Money(), 0.5f);
    EXPECT_TRUE(HPrefs::HasKey("task1"));
    EXPECT_TRUE(Last("Fixed/Task1"));
    EXPECT_TRUE(Locked("Fixed/Task1/Button"));
    // Calling the handler directly goes past the locked button, so the claim itself has to refuse
    // the second payment.
    tasks->TaskOnClick(1);
    EXPECT_FLOAT_EQ(Data().Money(), 0.5f) << "paid once";

    // The next run of the app: the claimed task comes up locked at the end, the other claimable.
    Open();
    // The layout is loaded afresh, so the place at the end and the lock can only come from the
    // stored claim.
    EXPECT_TRUE(Last("Fixed/Task1"));
    EXPECT_TRUE(Locked("Fixed/Task1/Button"));
    EXPECT_FALSE(Locked("Fixed/Task0/Button"));
}

TEST_F(TaskTabTest, TenTableRowsShowAClaimBringsInTheEleventhAndASecondClaimWaitsForThePause) {
    At(2, 10, 0);
    Data().SetRightMusicNumber(25);
    Open();
    std::vector<MusicTask*> rows = Rows();
    // An assertion that ends the test, because the lines below index up to rows[9].
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0]->musicRightNum, 10);
    EXPECT_EQ(rows[9]->musicRightNum, 300);
    EXPECT_EQ(rows[0]->text->GetText(), "最高0.3元");
    // With 25 right answers the rows for 10 and 20 songs are claimable, and the third, for 30, is
    // the first that is not.
    EXPECT_EQ(RowButton(rows[0]), "领取");
    EXPECT_EQ(RowButton(rows[2]), "未完成");
    rows[2]->TaskOnClick();
    EXPECT_EQ(Tip(), "任务未完成");

    rows[0]->TaskOnClick();
    EXPECT_TRUE(HPrefs::HasKey("musicTask10"));
    // The amount is not fixed, so the test checks its bounds; the small addition to the upper one
    // allows for float rounding.
    EXPECT_GE(Data().Money(), 0.01f);
    EXPECT_LE(Data().Money(), 0.3f + 1e-6f) << "a whole-fen amount up to the row's ceiling";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and leaves the rest of the tip open.
    EXPECT_EQ(Tip().rfind("领取成功", 0), 0u) << Tip();
    Frames(2);
    rows = Rows();
    ASSERT_EQ(rows.size(), 11u) << "the eleventh comes in while the claimed row is still fading out";
    EXPECT_EQ(rows.back()->musicRightNum, 10) << "the claimed row moved to the end";
    // Long enough for the claimed row to fade and be destroyed. The ten left start at 20 songs and
    // end with the newcomer at 360.
    RunSeconds(3.1);
    rows = Rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[9]->musicRightNum, 360);

    // The second claim within the pause.
    const float money = Data().Money();
    // This is now the row for 20 songs, finished with 25 answers, so only the pause after the
    // first claim holds it back.
    rows[0]->TaskOnClick();
    EXPECT_EQ(Tip(), "广告加载中...");
    EXPECT_FLOAT_EQ(Data().Money(), money);
    Frames(1);
    // Two frames, 3.1 seconds and one more frame make about 3.15 seconds since the claim. Of a
    // minute 56.85 seconds are left, and the fraction is dropped.
    EXPECT_EQ(RowButton(rows[0]), "00:56") << "counts down minutes and seconds";
    // Brings the time since the first claim to about 60.15 seconds, just past the minute.
    RunSeconds(57);
    EXPECT_EQ(RowButton(rows[0]), "领取");
    rows[0]->TaskOnClick();
    EXPECT_TRUE(HPrefs::HasKey("musicTask20"));

    // A restart shows the unclaimed rows only.
    Open();
    rows = Rows();
    ASSERT_EQ(rows.size(), 10u);
    // The rows for 10 and 20 songs have their keys stored, so the table starts at 30.
    EXPECT_EQ(rows[0]->musicRightNum, 30);
}

TEST_F(TaskTabTest, TheAfternoonBonusClaimsTheWindowOfTheHourAndShowsEarlierOnes) {
    // The hour picks the window: 12:00 lies before the first, 14:00 and 14:30 fall in window 0,
    // 15:00 is already window 1, and 21:00 is window 2. A window that passed unclaimed shows 已过期,
    // a claimed one 已领取, and one open or still ahead its gold.
    const struct {
        int day, hour, minute;
        std::vector<int> claimedBefore;  // windows claimed on day 2
        const char* states[3];
        bool buttonOn;
        int claims;  // the window the button pays, or -1
    } cases[] = {
        {2, 12, 0, {}, {"x8000", "x8000", "x8000"}, false, -1},
        {2, 14, 30, {}, {"x8000", "x8000", "x8000"}, true, 0},
        {2, 15, 0, {}, {"已过期", "x8000", "x8000"}, true, 1},
        {2, 21, 0, {0}, {"已领取", "已过期", "x8000"}, true, 2},
        {2, 21, 0, {2}, {"已过期", "已过期", "已领取"}, false, -1},
        {3, 14, 0, {0, 1, 2}, {"x8000", "x8000", "x8000"}, true, 0},  // the next day starts afresh
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.hour << ":" << c.minute);
        // The cases share one preference store, so the claims and the date of the case before must
        // go first.
        for (const char* key : {"oldDate2", "hour0", "hour1", "hour2", "hour3"})
            preferences_.DeleteKey(key);
        if (!c.claimedBefore.empty()) {
            // The hour keys count only for the day stored beside them. That is why the case on day
            // 3 shows three fresh windows although all three keys are present.
            HPrefs::SetValue("oldDate2", std::string("03/02/2026 00:00:00"));
            // The value stored is 0, so a claim is told by the key being there and not by its
            // number.
            for (int w : c.claimedBefore)
                HPrefs::SetInt("hour" + std::to_string(w), 0);
        }
        At(c.day, c.hour, c.minute);
        // Without this the claims would add up over the cases, and the second paying case would
        // end at 16000 instead of 8000.
        Data().SetGoldNumber(0);
        Open();
        for (int w = 0; w < 3; ++w)
            EXPECT_EQ(
                Label(std::string(CONTENT) + "Daily/Afternoon/Windows/Window" + std::to_string(w) + "/State"),
                c.states[w])
                << w;
        EXPECT_EQ(!Locked("Daily/Afternoon/Button"), c.buttonOn);
        if (c.claims < 0) continue;
        // No window is passed in; the component takes it from the clock, and the key checked below
        // shows which one it chose.
        Of<EveryDaySignIn>("Daily/Afternoon")->OnButtonClick();
        EXPECT_EQ(Data().GoldNumber(), 8000);
        EXPECT_TRUE(HPrefs::HasKey("hour" + std::to_string(c.claims)));
        EXPECT_EQ(Label(std::string(CONTENT) + "Daily/Afternoon/Windows/Window" + std::to_string(c.claims) +
                        "/State"),
                  "已领取");
        EXPECT_TRUE(Locked("Daily/Afternoon/Button"));
    }
}

TEST_F(TaskTabTest, TheDailyGoldBonusClaimedAtOneMinuteToMidnightIsBackAfterMidnight) {
    At(2, 23, 59);
    Open();
    ASSERT_FALSE(Locked("Daily/DailyGold/Button"));
    Of<EveryDaySign>("Daily/DailyGold")->AddGoldOnClick();
    EXPECT_EQ(Data().GoldNumber(), EveryDaySign::GOLD);
    EXPECT_TRUE(Locked("Daily/DailyGold/Button"));
    EXPECT_TRUE(Last("Daily/DailyGold"));
    // Only a few frames have passed since 23:59:00, so this restart is still on day 2.
    Open();
    EXPECT_TRUE(Locked("Daily/DailyGold/Button")) << "the same day";
    // Two minutes on, but another date: the bonus returns with the calendar day and not after 24
    // hours.
    At(3, 0, 1);
    Open();
    EXPECT_FALSE(Locked("Daily/DailyGold/Button"));
    Of<EveryDaySign>("Daily/DailyGold")->AddGoldOnClick();
    EXPECT_EQ(Data().GoldNumber(), 2 * EveryDaySign::GOLD);
}

TEST_F(TaskTabTest, ANewDayClearsTodaysCountAndDailyClaimsButNotFixedOrTableClaims) {
    At(2, 10, 0);
    HPrefs::SetInt("taskMusicNumber", 12);
    Open();
    Of<EveryDayTask>("Daily/Today10")->TaskOnClick();
    EXPECT_EQ(Data().GoldNumber(), 1000);
    Of<Task>("")->TaskOnClick(0);  // not done: nothing stored
    // Stands in for two earlier claims; what matters below is only whether the keys outlive the
    // day change.
    HPrefs::SetString("task0", "");
    HPrefs::SetString("musicTask10", "");
    // Ten videos finish the task. Claiming then overwrites the count with CLAIMED, so one stored
    // number holds both the progress and the claim, and counting must not add to it.
    Data().SetPlayVideo(10);
    Of<EveryDayTaskVideo>("Daily/Video")->TaskOnClick();
    EXPECT_EQ(Data().PlayVideo(), EveryDayTaskVideo::CLAIMED);
    EveryDayTaskVideo::CountVideo();
    EXPECT_EQ(Data().PlayVideo(), EveryDayTaskVideo::CLAIMED) << "a claimed day counts no more";

    // The clock is not moved: the event alone has to bring the reset about.
    EventManger::Instance().InvokeEvent("DayChange");
    // The key task10 goes with the day, although it has the same form as task0, which must stay.
    EXPECT_FALSE(HPrefs::HasKey("task10"));
    EXPECT_FALSE(HPrefs::HasKey("taskMusicNumber"));
    EXPECT_TRUE(HPrefs::HasKey("task0"));
    EXPECT_TRUE(HPrefs::HasKey("musicTask10"));
    EXPECT_EQ(Data().PlayVideo(), 0);
    // Twelve calls from 0 must stop at 10, which also shows that the CLAIMED mark is gone and
    // counting works again.
    for (int i = 0; i < 12; ++i)
        EveryDayTaskVideo::CountVideo();
    EXPECT_EQ(Data().PlayVideo(), 10) << "counted up to the task's ten";
    Frames(1);
    EXPECT_FLOAT_EQ(Of<engine::Slider>("Daily/Video/Slider")->Value(), 10.0f);
    EXPECT_EQ(Label(std::string(CONTENT) + "Daily/Video/Count"), "<color=red>10</color>/10");
}

TEST_F(TaskTabTest, TwoMilestonesAndOneWithdrawalPayOnceMoreThenTheButtonShowsAllDone) {
    At(2, 10, 0);
    // Two milestones reached and one withdrawal used leave 2 - 1 = 1. The first press pays 0.5 and
    // uses it up, the second finds none.
    Data().SetAllMoneyNumber(2);
    Data().SetMoneyNumber(1);
    Open();
    Task* tasks = Of<Task>("");
    engine::Image* button = Of<engine::Image>("Withdraw/Button");
    EXPECT_EQ(button->sprite, tasks->sprite[0]);
    tasks->AddMoneyButtonOclick();
    EXPECT_EQ(Tip(), "提现成功");
    EXPECT_FLOAT_EQ(Data().Money(), 0.5f);
    EXPECT_EQ(button->sprite, tasks->sprite[1]);
    tasks->AddMoneyButtonOclick();
    EXPECT_EQ(Tip(), "提现次数不足");
    EXPECT_FLOAT_EQ(Data().Money(), 0.5f);
}

TEST_F(TaskTabTest, EveryClaimSoundsTheTaskToneAndTheShownGoldOrMoneyCountsToTheNewAmount) {
    constexpr const char* GOLD = "QuizCanvas/QuizPage/TopBar/Gold/GoldText";
    constexpr const char* MONEY = "QuizCanvas/ExchangePanel/Card/Money";
    // The hour and the counts below make all five claims payable in one scene: 14:30 opens the
    // first afternoon window, and ten answers and ten videos finish the rest.
    At(2, 14, 30);
    Data().SetRightMusicNumber(10);
    Data().SetPlayVideo(10);
    HPrefs::SetInt("taskMusicNumber", 10);
    Open();
    RunSeconds(0.5);  // the labels' first count is over
    // One claim after another in the same scene, each label going on from what it showed.
    const struct {
        // The amounts are running totals, so the order of the entries matters: gold goes 2000,
        // then 8000 more to 10000, then 1000 more to 11000.
        const char* name;
        std::function<void()> claim;
        const char* label;  // the counting label that shows the claim, if any
        const char* shown;  // what it ends on
    } claims[] = {
        {"daily gold", [this] { Of<EveryDaySign>("Daily/DailyGold")->AddGoldOnClick(); }, GOLD, "2000"},
        {"afternoon window", [this] { Of<EveryDaySignIn>("Daily/Afternoon")->OnButtonClick(); }, GOLD,
         "10000"},
        {"today's ten", [this] { Of<EveryDayTask>("Daily/Today10")->TaskOnClick(); }, GOLD, "11000"},
        {"fixed task", [this] { Of<Task>("")->TaskOnClick(0); }, MONEY, "我的现金：0.50元"},
        {"video task", [this] { Of<EveryDayTaskVideo>("Daily/Video")->TaskOnClick(); }, nullptr, nullptr},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.name);
        RunSeconds(2.0);  // the tone of the claim before has ended
        // Makes sure the tone heard after the claim is a new one and not the tail of the last.
        ASSERT_FALSE(Sounding(task_parts::SOUND_TASK));
        c.claim();
        EXPECT_TRUE(Sounding(task_parts::SOUND_TASK));
        if (!c.label) continue;
        // Two frames in, the label must still be on its way; half a second later it must have
        // reached the end.
        Frames(2);
        EXPECT_NE(Label(c.label), c.shown) << "counts up rather than jumping";
        RunSeconds(0.5);
        EXPECT_EQ(Label(c.label), c.shown);
    }
}

// ---- the check-in panel -------------------------------------------------------------------------

class CheckinPanelTest : public TaskTabTest {
protected:
    // The base fixture is built first, so the clock is there to be set. The two flags live outside
    // the scene and hold through the test's later Opens.
    CheckinPanelTest() {
        At(2, 10, 0);
        TGameData::SetHasFinishTutorial(true);
        BlockManager::inst().isEnable = true;
    }
    // Builds a week from its states: 1 is a checked day, 2 the day that can be claimed now, 3 a
    // day ahead. Type 0 pays its credit as cash and type 1 pays gold.
    static std::vector<CheckinInfo> Days(std::vector<int> states, int todayType, int credit) {
        std::vector<CheckinInfo> days;
        for (int i = 0; i < static_cast<int>(states.size()); ++i)
            days.push_back({i, states[static_cast<size_t>(i)], i == 2 || i == 4 || i == 6 ? 0 : 1,
                            LoginSystem::RewardList[static_cast<size_t>(i)]});
        // Only the claimable day takes the caller's type and credit; the others keep the
        // alternating types and the amounts of the reward list.
        for (CheckinInfo& day : days)
            if (day.checkStatus == BaseConfig::CHECK_STATUS_TODO) day.type = todayType, day.credit = credit;
        return days;
    }
    // The list as it arrives from the server.
    void Serve(std::vector<CheckinInfo> days) {
        // The list travels in a std::any, which gives its content back only as the exact type
        // stored, here a vector of CheckinInfo.
        LoginSystem::Instance()->OnCheckHistory(std::any(std::move(days)));
    }
    std::string Panel(const std::string& part) { return Label(std::string(CONTENT) + "DailyCheck/" + part); }
};

TEST_F(CheckinPanelTest, ARedPacketDayAfterTwoCheckedDaysPaysItsCreditIntoTheShownBalance) {
    Serve(Days({1, 1, 2, 3, 3, 3, 3}, 0, 58));
    // This cash is kept apart from the quiz's own money. The claim adds the day's credit: 100 + 58
    // = 158.
    MonkeyUserData::Instance().totalCash = 100;
    Open();
    EXPECT_EQ(Panel("Signed"), "已签到2日");
    EXPECT_EQ(Panel("Left/Text"), "还剩1天领取红包");
    EXPECT_FLOAT_EQ(Part("DailyCheck")->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(Part("DailyCheck/Days/Day2")->GetComponent<engine::Image>()->sprite,
              Of<Zindle_DailyCheck>("DailyCheck")->moneySprite);
    EXPECT_EQ(Panel("BtnSign/Label"), "领取");
    Of<Zindle_DailyCheck>("DailyCheck")->SignInOnClick();
    EXPECT_EQ(MonkeyUserData::Instance().totalCash, 158);
    EXPECT_EQ(Data().GoldNumber(), 0);
    Frames(1);
    EXPECT_EQ(Panel("Signed"), "已签到3日");
    EXPECT_EQ(Panel("BtnSign/Label"), "已领取");
    EXPECT_TRUE(Locked("DailyCheck/BtnSign"));
}

TEST_F(CheckinPanelTest, AGoldDayPaysTheDaysGoldNotTheServersCredit) {
    // A credit of 7 is served on purpose, so a payment taken from the server's number could not be
    // mistaken for the day's 20000.
    Serve(Days({2, 3, 3, 3, 3, 3, 3}, 1, 7));
    Open();
    Of<Zindle_DailyCheck>("DailyCheck")->SignInOnClick();
    EXPECT_EQ(Data().GoldNumber(), 20000);
    EXPECT_EQ(Tip(), "领取成功");
    Of<Zindle_DailyCheck>("DailyCheck")->SignInOnClick();
    EXPECT_EQ(Data().GoldNumber(), 20000) << "claimed once";
}

TEST_F(CheckinPanelTest, ThePanelFoldsAwayWithoutAListAndIsRemovedOnceNoDayIsAhead) {
    Open();
    // With no list served the panel still exists, but it is invisible and has no height, so it
    // takes no room among the tasks.
    EXPECT_FLOAT_EQ(Part("DailyCheck")->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(Part("DailyCheck")->rectTransform.sizeDelta.y, 0.0f);
    EXPECT_TRUE(Locked("DailyCheck/BtnSign"));

    Serve(Days({1, 1, 1, 1, 1, 1, 2}, 0, 188));  // the seventh still claimable, none ahead
    Open();
    // Here the object itself is gone, unlike the folded panel above, though the seventh day was
    // never claimed.
    EXPECT_EQ(Part("DailyCheck"), nullptr);
}

}  // namespace
