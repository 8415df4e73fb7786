// The scrolling cash-out notice: when it runs, what a notice says, and how lines roll in and out.
#include <gtest/gtest.h>

#include <any>
#include <regex>
#include <string>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/config/TGameData.h"
#include "game/config/remote/MonkeyConfig.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/server/BlockManager.h"
#include "game/ui/NoticeTip.h"
#include "game/ui/support/ViewWorld.h"

namespace {

using UI::NoticeTip;

// Puts the game into a state in which the ticker may run: tables loaded, tutorial finished, server
// client on. A test then takes one condition away, or keeps them all and moves time forward
// through world_.
class NoticeTipTest : public ::testing::Test {
protected:
    NoticeTipTest() {
        world_.Config().LoadTables();
        // The tutorial flag and the server client are reached through static calls, not through
        // the fixture, and the last test here switches both off, so they are set again before
        // every test.
        TGameData::SetHasFinishTutorial(true);
        BlockManager::inst().Init(true);
    }

    // The ticker as the quiz scene holds it, under a canvas.
    NoticeTip* MakeTicker() {
        // No frame runs in here, so the caller has to move world_ forward before it looks for a
        // banner.
        engine::GameObject* canvas = engine::GameObject::Create("QuizCanvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::ScreenMatchMode::Expand;
        auto layout = world_.Config().Resources().Load<engine::Template>("View/Common/NoticeTip");
        EXPECT_NE(layout, nullptr);
        auto made = layout->Instantiate(canvas, world_.Config().Resources());
        EXPECT_TRUE(made) << made.ErrorMessage();
        return made.Value()->GetComponent<NoticeTip>();
    }
    // curTxt refers to no object while no line is on show, and the result is then an empty string.
    static std::string ShownLine(NoticeTip* tip) {
        engine::GameObject* line = tip->curTxt.Get();
        return line ? line->GetComponentInChildren<engine::Text>(true)->text : "";
    }
    static bool BannerShown(NoticeTip* tip) { return tip->root->ActiveSelf(); }
    void GameState(MsgSubType state) { Message::Send(MsgType::GAME_PLAY_STATE, std::any(state)); }

    ViewWorld world_;
};

TEST_F(NoticeTipTest, ANoticeNamesSixDigitsAndAnAmountOfAtMostTwoDecimalsWithinTheRemoteBounds) {
    MonkeyConfig::inst().RedPackMinValue = 100.0;
    MonkeyConfig::inst().RedPackMaxValue = 150.0;
    // regex_match has to cover the whole notice, so 120, 120.5 and 120.55 fit and 120.555 does
    // not. Group 2 is the amount with its fraction, which stod reads below.
    const std::regex form("用户([0-9]{6})提现([0-9]+(\\.[0-9]{1,2})?)元成功。");
    std::uint64_t draws = 7;
    for (int i = 0; i < 300; ++i) {
        const std::string notice = NoticeTip::MakeNotice(draws);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(notice, match, form)) << notice;
        const double amount = std::stod(match[2]);
        EXPECT_GE(amount, 100.0) << notice;
        EXPECT_LE(amount, 150.0) << notice;
    }
}

// The ticker takes one draw of the game's random source when it wakes and none after, so a seeded
// run deals the same questions however many notices it happens to show.
TEST_F(NoticeTipTest, NoticesDrawNothingFromTheGamesRandomSource) {
    // Baseline: with seed 5 the first draw is thrown away and the second is kept.
    engine::Random::InitState(5);
    engine::Random::NextUInt64();
    const std::uint64_t afterOneDraw = engine::Random::NextUInt64();

    engine::Random::InitState(5);
    NoticeTip* tip = MakeTicker();
    // Waking uses up the first draw of the same seed. If the notices of these 12 seconds draw
    // nothing, the next value is the kept second one.
    world_.RunSeconds(12.0);
    // Without this check the comparison below would also hold for a ticker that had shown nothing.
    ASSERT_FALSE(tip->cacheQueue.empty()) << "several notices rolled";
    EXPECT_EQ(engine::Random::NextUInt64(), afterOneDraw);
}

TEST_F(NoticeTipTest, LinesRollInAndTheBannerHidesThreeSecondsAfterTheLast) {
    NoticeTip* tip = MakeTicker();
    world_.Frames(2);
    ASSERT_TRUE(BannerShown(tip)) << "the first notice comes at once";
    const std::string first = ShownLine(tip);
    EXPECT_NE(first.find("提现"), std::string::npos);
    world_.RunSeconds(0.6);
    world_.Screenshot("notice");
    EXPECT_EQ(tip->curTxt->rectTransform.anchoredPosition.y, 0.0f) << "rolled in";

    // The next notice sends the shown line away (up, fading) and rolls in a new one.
    tip->_time = 0.0f;
    // A _time of zero makes the next notice due within this single frame.
    world_.Frames(1);
    EXPECT_NE(ShownLine(tip), first);
    world_.RunSeconds(1.1);
    EXPECT_EQ(tip->cacheQueue.size(), 1u) << "the old line is kept for reuse";

    // No more notices: hidden 3 s after the line has rolled in.
    tip->_time = 100.0f;
    // With _time at 100 no further notice falls into these 3.1 s, so the shown line runs out its
    // time undisturbed.
    world_.RunSeconds(3.1);
    EXPECT_FALSE(BannerShown(tip));
    EXPECT_EQ(tip->curTxt.Get(), nullptr);
}

TEST_F(NoticeTipTest, WithoutNetworkTheTickerStaysHidden) {
    // Cut before the ticker is made, so that it does not get a single frame with a network.
    world_.Reachability().reachable = false;
    NoticeTip* tip = MakeTicker();
    world_.RunSeconds(6.0);
    EXPECT_FALSE(BannerShown(tip));
    EXPECT_FALSE(tip->Active());
    world_.Reachability().reachable = true;
    // The banner is back within two frames, as at a first start, and not after a full notice
    // interval.
    world_.Frames(2);
    EXPECT_TRUE(BannerShown(tip));
}

TEST_F(NoticeTipTest, AfterGamePauseNoNewNoticesAppearUntilGameResume) {
    NoticeTip* tip = MakeTicker();
    world_.Frames(2);
    GameState(MsgSubType::GAME_PAUSE);
    // 3.6 s is 0.6 s for rolling in plus the 3 s a line stays without a successor.
    world_.RunSeconds(3.6);  // the shown line leaves after its time
    EXPECT_FALSE(BannerShown(tip));
    // About twice the 5.1 s that bring a notice after the resume below, so a ticker that was still
    // running would show one here.
    world_.RunSeconds(10.0);
    EXPECT_FALSE(BannerShown(tip)) << "no notice while paused";
    GameState(MsgSubType::GAME_RESUME);
    world_.RunSeconds(5.1);
    EXPECT_TRUE(BannerShown(tip));
}

TEST_F(NoticeTipTest, TheSwitchesThatStopTheTicker) {
    struct Case {
        const char* what;
        bool activeNotice;
        bool tutorial;
        bool serverEnabled;
    };
    // Each case turns exactly one switch off and leaves the other two on, so a hidden banner can
    // be put down to that switch.
    for (const Case& c :
         {Case{"remote switch off", false, true, true}, Case{"tutorial not finished", true, false, true},
          Case{"server client off", true, true, false}}) {
        MonkeyConfig::inst().ActiveNotice = c.activeNotice;
        TGameData::SetHasFinishTutorial(c.tutorial);
        BlockManager::inst().Init(c.serverEnabled);
        NoticeTip* tip = MakeTicker();
        // A ticker that may run shows its first notice within two frames, so one second is ample.
        world_.RunSeconds(1.0);
        EXPECT_FALSE(BannerShown(tip)) << c.what;
        // Removes this case's ticker, so that the next case looks at its own one alone.
        engine::Destroy(&tip->GetGameObject());
        world_.Frames();
    }
}

}  // namespace
