// The prize wheels: the wheel pictures against the prize tables, the roll wheel's odds, angles,
// turn and spin buttons, the prize panel's payouts, the lottery's cool-down text, and the
// lottery's prizes, pointer, counter and refusals in the quiz scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/FilePrefs.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/config/TGameData.h"
#include "game/launch/EventManger.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/quiz/DealPowerManager.h"
#include "game/quiz/MusicManager.h"
#include "game/quiz/support/QuizWorld.h"
#include "game/rewards/AwardMgr.h"
#include "game/rewards/LotteryContext.h"
#include "game/rewards/LotteryView.h"
#include "game/rewards/LuckyRoll.h"
#include "game/rewards/LuckySpinManager.h"
#include "game/rewards/RandomAwardPlane.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/OPERATION.h"
#include "game/ui/ContextManager.h"

namespace {

// The prefixes end in a slash so that an element's path can be appended. They are C strings, so
// one operand has to be wrapped in std::string before `+` can join them.
constexpr const char* ROLL = "QuizCanvas/LuckyRollPanel/";
constexpr const char* PRIZE = "QuizCanvas/PrizePanel/";
constexpr const char* LOTTERY = "CanvasRoot/LotteryView/Panel/";

TEST(LuckyRollOddsTest, TenThousandSeededPicksMatchTheRanksAndEveryAngleLiesInItsPrizesRange) {
    // A fixed seed makes the draws repeat from run to run, so the statistical check below gives
    // the same result each time.
    engine::Random::InitState(20260302);
    const auto& table = LuckyRoll::Table();
    ASSERT_EQ(table.size(), 6u);
    constexpr int PICKS = 10000;
    std::array<int, 6> won{};
    for (int i = 0; i < PICKS; ++i) {
        const std::size_t at = LuckyRoll::Pick(table);
        // Checked before the index is used, as `won` has exactly six counters.
        ASSERT_LT(at, table.size());
        ++won[at];
        const float angle = LuckyRoll::AngleOf(table[at]);
        // A range may be written with its larger bound first, as can happen with negative angles,
        // hence min and max on both sides.
        ASSERT_GE(angle, std::min(table[at].MinAngle, table[at].MaxAngle)) << table[at].ItemName;
        ASSERT_LE(angle, std::max(table[at].MinAngle, table[at].MaxAngle)) << table[at].ItemName;
    }
    // Four standard deviations of a share of 10 000 draws: 1.9 points at 35 %, 0.62 at 2.5 %.
    const float expected[] = {35.0f, 35.0f, 15.0f, 10.0f, 2.5f, 2.5f};
    // The expected shares add up to 100. For 35 % the tolerance is 4 * sqrt(0.35 * 0.65 / 10000),
    // about 0.019, so between 33.1 % and 36.9 % of the draws pass.
    for (std::size_t i = 0; i < 6; ++i) {
        const double p = expected[i] / 100.0;
        const double tolerance = 4.0 * std::sqrt(p * (1.0 - p) / PICKS);
        EXPECT_NEAR(static_cast<double>(won[i]) / PICKS, p, tolerance) << table[i].ItemName;
    }
}

// The colour of the wheel picture `angle` degrees clockwise from its top, `radius` pixels out:
// the part a wheel turned by that z angle shows under its top pointer.
std::uint32_t ColourAt(SDL_Surface& picture, float angle, float radius) {
    const double a = angle * 3.14159265358979 / 180.0;
    // Sine gives x and cosine y because the angle starts at the top: 0 degrees is straight up and
    // 90 degrees to the right. The cosine is subtracted since picture rows run downwards.
    const int x = static_cast<int>(std::lround(picture.w / 2.0 + radius * std::sin(a)));
    const int y = static_cast<int>(std::lround(picture.h / 2.0 - radius * std::cos(a)));
    // The pitch is in bytes, so dividing by 4 turns it into pixels; this holds just for 4-byte
    // pixels, which the callers assert first. The mask drops the top byte, leaving three bytes to
    // compare. The point must lie inside the picture, as there is no bounds check.
    return static_cast<const std::uint32_t*>(picture.pixels)[y * picture.pitch / 4 + x] & 0xFFFFFFu;
}

TEST(PrizeWheelArtTest, EachRollWheelRangeShowsOneSectorOfItsOwnAndEachLotterySlotSitsAtItsPointerAngle) {
    engine::Resources resources(std::filesystem::path(LYRICANTO_SOURCE_DIR) / "assets");
    resources.Locator().AddResourcesDir(std::filesystem::path(LYRICANTO_BINARY_DIR) / "built-assets" /
                                        "Resources");
    auto roll = resources.Find<engine::Sprite>("View/Lottery/Sprites/roll_wheel");
    ASSERT_TRUE(roll) << roll.ErrorMessage();
    SDL_Surface* wheel = roll.Value()->Surface();
    ASSERT_TRUE(wheel && wheel->format->BytesPerPixel == 4);
    // Six tenths of the way from the centre to the rim, so the sampled circle stays well inside
    // the picture.
    const float radius = 0.6f * static_cast<float>(wheel->w) / 2.0f;
    std::set<std::uint32_t> sectors;
    for (const LuckyRoll::WrapItem& item : LuckyRoll::Table()) {
        const float low = std::min(item.MinAngle, item.MaxAngle);
        const float high = std::max(item.MinAngle, item.MaxAngle);
        const std::uint32_t colour = ColourAt(*wheel, low, radius);
        // The scan starts at the low bound and moves in half degrees, a step that binary floats
        // hold exactly. One sample in another colour means the range reaches into a neighbouring
        // sector.
        for (float angle = low; angle <= high; angle += 0.5f)
            ASSERT_EQ(ColourAt(*wheel, angle, radius), colour) << item.ItemName << " at " << angle;
        sectors.insert(colour);
    }
    EXPECT_EQ(sectors.size(), 6u) << "every prize a colour of its own";

    // Slot k lies where the pointer's z angle (counter-clockwise) is 60k - 30: 30 - 60k clockwise.
    auto lottery = resources.Find<engine::Sprite>("View/Lottery/Sprites/lottery_wheel");
    ASSERT_TRUE(lottery) << lottery.ErrorMessage();
    SDL_Surface* slots = lottery.Value()->Surface();
    ASSERT_TRUE(slots && slots->format->BytesPerPixel == 4);
    sectors.clear();
    for (int k = 0; k < 6; ++k) {
        // The centres run 30, -30, -90 and so on to -270 degrees, one every 60 degrees.
        const float centre = 30.0f - 60.0f * static_cast<float>(k);
        const std::uint32_t colour = ColourAt(*slots, centre, radius);
        // Samples from -27 to +27 degrees cover 54 of the slot's 60 degrees and leave 3 at either
        // edge, where neighbouring sectors meet.
        for (float off = -27.0f; off <= 27.0f; off += 3.0f)
            ASSERT_EQ(ColourAt(*slots, centre + off, radius), colour) << "slot " << k << " at " << off;
        sectors.insert(colour);
    }
    EXPECT_EQ(sectors.size(), 6u);
}

class PrizeWheelsTest : public QuizWorld {
protected:
    // The catalogue has to be served before the quiz starts. A fatal assertion belongs in a void
    // function and cannot stop a test from a constructor, so the result is kept and each test
    // asserts it first.
    PrizeWheelsTest() {
        ServeCatalogue();
        started_ = StartQuiz();
    }
    LuckyRoll& Roll() { return *Find("QuizCanvas/LuckyRollPanel")->GetComponent<LuckyRoll>(); }
    RandomAwardPlane& Panel() { return *Find("QuizCanvas/PrizePanel")->GetComponent<RandomAwardPlane>(); }
    bool Shown(const std::string& path) { return Find(path)->ActiveInHierarchy(); }
    // How many sound sources play this sound ("Sound/tili": clips are named by their file) now.
    static int Playing(const std::string& sound) {
        // Without a slash rfind returns npos, and npos + 1 wraps to 0, so a bare name is kept
        // whole.
        const std::string clip = sound.substr(sound.rfind('/') + 1);
        int n = 0;
        // Null sources and sources without a clip are skipped. A sound played on several sources
        // at once is counted once per source.
        for (const auto& source : MusicManager::Instance()->usedSoundAudioSourceList)
            n += source && source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip ? 1 : 0;
        return n;
    }
    bool LampsOn() {
        // Reads the flag that drives the lamp animation. Whether the lamps really alternate is
        // checked separately, through the On and Off objects.
        return Find(std::string(ROLL) + "Card/Wheel/Turn/deng")
            ->GetComponent<engine::Animator>()
            ->GetBool("dong");
    }
    std::string Icon(const std::string& path) {
        const engine::Image* image = Find(path)->GetComponent<engine::Image>();
        // The "(none)" makes a missing image or sprite fail as a readable mismatch instead of a
        // null access.
        return image && image->sprite ? image->sprite->Name() : "(none)";
    }
    static void AllWheelAwards(const char* track) {
        // Award ids run downwards from 0 to 1 - WHEEL_AWARDS, and a key joins track, id and
        // suffix, as in "背景-1Isicok". A stored 1 marks the award as won, which is what the count
        // below adds up.
        for (int id = 0; id > -AwardMgr::WHEEL_AWARDS; --id)
            HPrefs::SetValue<std::int32_t>(std::string(track) + std::to_string(id) + "Isicok", 1);
    }
    static int WheelAwardsWon(const char* track) {
        int won = 0;
        for (int id = 0; id > -AwardMgr::WHEEL_AWARDS; --id)
            won += HPrefs::GetValue<std::int32_t>(std::string(track) + std::to_string(id) + "Isicok");
        return won;
    }
    LotteryView* OpenLottery() {
        // The half second lets the pushed view load and appear. The result is null if it did not,
        // so callers assert before using it.
        LotteryContext::Push();
        RunSeconds(0.5);
        engine::GameObject* view = Find("CanvasRoot/LotteryView");
        return view ? view->GetComponent<LotteryView>() : nullptr;
    }
    bool started_ = false;
};

TEST_F(PrizeWheelsTest, TheGoldButtonCostsTwentyThousandForTheFirstSpinsThenTheFreeOneShows) {
    ASSERT_TRUE(started_);
    Data().SetGoldNumber(30000);
    HPrefs::SetValue<std::int32_t>(LuckyRoll::KEY_NUMBER, 10);
    EXPECT_EQ(Roll().ActiveButton(), -1) << "no active button before the layout has chosen one";
    ASSERT_TRUE(Tap("QuizCanvas/QuizPage/WheelButton"));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(std::string(ROLL) + "Card/PayButton"));
    EXPECT_FALSE(Shown(std::string(ROLL) + "Card/FreeButton"));

    ASSERT_TRUE(Tap(std::string(ROLL) + "Card/PayButton"));
    EXPECT_TRUE(Roll().IsTurning());
    EXPECT_TRUE(LampsOn());
    EXPECT_EQ(Playing(LuckyRoll::SOUND_TURN), 1);
    // The price is taken when the wheel starts, 30000 - 20000 = 10000, and not when it stops. The
    // spin is used up at the same moment.
    EXPECT_EQ(Data().GoldNumber(), 10000);
    EXPECT_EQ(LuckyRoll::Number(), 9);
    EXPECT_EQ(Label(std::string(ROLL) + "Card/Count"), "剩余次数9/10");
    EXPECT_FALSE(
        Find(std::string(ROLL) + "Card/CloseButton")->GetComponent<engine::Button>()->IsInteractable());
    RunSeconds(LuckyRoll::TURN_SECONDS / 4);
    // Sampled a quarter of the way through the turn and compared with the final angle further
    // down, to test the easing.
    const float quarterTime = Find(std::string(ROLL) + "Card/Wheel/Turn")->rectTransform.localRotationZ;
    RunSeconds(0.1);
    const bool lit = Shown(std::string(ROLL) + "Card/Wheel/Turn/deng/On");
    EXPECT_NE(Shown(std::string(ROLL) + "Card/Wheel/Turn/deng/Off"), lit);
    RunSeconds(0.2);
    EXPECT_NE(Shown(std::string(ROLL) + "Card/Wheel/Turn/deng/On"), lit) << "the rim blinks";
    // The waits so far add up to 2.0 + 0.1 + 0.2 s. With 5.2 s more the wheel is at 7.5 of its 8
    // seconds, still turning, and the next second takes it past the end.
    RunSeconds(LuckyRoll::TURN_SECONDS * 3 / 4 - 0.8);
    EXPECT_TRUE(Roll().IsTurning()) << "eight seconds";
    RunSeconds(1.0);
    EXPECT_FALSE(Roll().IsTurning());
    EXPECT_FALSE(LampsOn());
    EXPECT_TRUE(
        Find(std::string(ROLL) + "Card/CloseButton")->GetComponent<engine::Button>()->IsInteractable());
    // 10000 gold left: the free button now.
    EXPECT_EQ(Roll().ActiveButton(), 1);
    const auto& table = LuckyRoll::Table();
    const auto won = std::find_if(table.begin(), table.end(),
                                  [&](const auto& item) { return item.ItemName == Roll().LastPrize(); });
    ASSERT_NE(won, table.end());
    const float end = Find(std::string(ROLL) + "Card/Wheel/Turn")->rectTransform.localRotationZ;
    // The wheel makes four full turns, 4 * 360 = 1440 degrees, before the prize's own angle. What
    // remains must lie in the range of the prize that was reported.
    EXPECT_GE(end - 1440.0f, std::min(won->MinAngle, won->MaxAngle));
    EXPECT_LE(end - 1440.0f, std::max(won->MinAngle, won->MaxAngle));
    // Out-circular: a quarter of the time has gone sqrt(1 - 0.75²) = 66 % of the way.
    EXPECT_NEAR(quarterTime / end, 0.661f, 0.02f);

    // Seven spins left: free, however much gold there is; none left: not interactable.
    Data().SetGoldNumber(30000);
    HPrefs::SetValue<std::int32_t>(LuckyRoll::KEY_NUMBER, 7);
    // Writing the stored values does not redraw the buttons, so SetRot is called to choose them
    // again.
    Roll().SetRot();
    EXPECT_EQ(Roll().ActiveButton(), 1);
    EXPECT_TRUE(Shown(std::string(ROLL) + "Card/FreeButton"));
    HPrefs::SetValue<std::int32_t>(LuckyRoll::KEY_NUMBER, 0);
    Roll().SetRot();
    EXPECT_FALSE(
        Find(std::string(ROLL) + "Card/FreeButton")->GetComponent<engine::Button>()->IsInteractable());
    // Called directly, past the disabled button, to show that the method itself refuses when no
    // spins are left.
    Roll().Roll();
    EXPECT_FALSE(Roll().IsTurning());

    EventManger::Instance().InvokeEvent("DayChange");
    EXPECT_EQ(LuckyRoll::Number(), 10);
    EXPECT_EQ(Label(std::string(ROLL) + "Card/Count"), "剩余次数10/10");
}

TEST_F(PrizeWheelsTest, EachPrizeShowsItsTextAndIconAndItsClaimPaysOnce) {
    ASSERT_TRUE(started_);
    const std::string claim = std::string(PRIZE) + "Card/ClaimButton";
    const std::string text = std::string(PRIZE) + "Card/Text";
    const std::string icon = std::string(PRIZE) + "Card/Icon";

    Data().SetGoldNumber(100);
    Panel().GetReward(ItemType::Coin, 30000);
    RunSeconds(0.3);
    EXPECT_EQ(Label(text), "+30000金币");
    EXPECT_EQ(Icon(icon), "Quiz/Sprites/coin_pile");
    ASSERT_TRUE(Tap(claim));
    // Showing the prize pays nothing yet; the claim adds it: 100 + 30000 = 30100.
    EXPECT_EQ(Data().GoldNumber(), 30100);
    // A second press (the panel is still fading out) pays nothing.
    Find(claim)->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Data().GoldNumber(), 30100);

    RunSeconds(0.5);
    const int energy = Power().体力;
    Panel().GetReward(ItemType::VIT, 5);
    RunSeconds(0.3);
    EXPECT_EQ(Label(text), "恭喜获得\n5点体力");
    EXPECT_EQ(Icon(icon), "Quiz/Sprites/bolt_big");
    ASSERT_TRUE(Tap(claim));
    EXPECT_EQ(Power().体力, energy + 5);
    int icons = 0;
    // rfind with position 0 matches at the start of the name or not at all, so this is a prefix
    // test that also counts icons with a suffix after "EnergyIcon".
    for (const auto& child : Find("QuizCanvas/CoinLayer")->Children())
        icons += child->Name().rfind("EnergyIcon", 0) == 0 ? 1 : 0;
    EXPECT_EQ(icons, RandomAwardPlane::ENERGY_ICONS);
    EXPECT_EQ(Playing("Sound/tili"), RandomAwardPlane::ENERGY_ICONS);

    for (const auto& [type, line, sprite, track] :
         {std::tuple{ItemType::BG, "恭喜获得\n背景", "Quiz/Sprites/totip_bg", "背景"},
          std::tuple{ItemType::BFQ, "恭喜获得\n播放器", "Quiz/Sprites/totip_bfq", "播放器"}}) {
        RunSeconds(0.5);
        Panel().GetReward(type, 0);
        RunSeconds(0.3);
        EXPECT_EQ(Label(text), line);
        EXPECT_EQ(Icon(icon), sprite);
        // The award track must still be empty while the prize is on show: unlocking belongs to the
        // claim. The half second above lets the previous panel fade out first.
        EXPECT_EQ(WheelAwardsWon(track), 0);
        ASSERT_TRUE(Tap(claim));
        EXPECT_EQ(WheelAwardsWon(track), 1) << track;
    }

    // A newer prize replaces one not claimed: only the newer pays.
    RunSeconds(0.5);
    Data().SetGoldNumber(0);
    Panel().GetReward(ItemType::BG, 0);
    Panel().GetReward(ItemType::Coin, 700);
    RunSeconds(0.3);
    ASSERT_TRUE(Tap(claim));
    EXPECT_EQ(Data().GoldNumber(), 700);
    // Still the one background claimed in the loop above. The replaced prize would have made it
    // two.
    EXPECT_EQ(WheelAwardsWon("背景"), 1);
}

TEST_F(PrizeWheelsTest, ARollWheelRedPacketBanksTheServersPacketOrElsePaysGold) {
    ASSERT_TRUE(started_);
    const std::string text = std::string(PRIZE) + "Card/Text";
    auto rewardRequests = [this](const char* path) {
        int n = 0;
        // Counts over the whole test, not since the last check, which is why the expected numbers
        // below grow from 0 to 1 to 2.
        for (const auto& recorded : http_.Requests())
            n += recorded.request.url.find(path) != std::string::npos ? 1 : 0;
        return n;
    };
    std::vector<float> popups;
    // The listener captures a local vector, so the same object is removed again once the answer
    // has been sent. any_cast throws if the message carries something other than a float.
    MessageListener onGet([&](const std::any& v) { popups.push_back(std::any_cast<float>(v)); });
    Message::AddListener(MsgType::ON_GET_RED, onGet);

    // Red packets not working: gold instead, the server is not asked.
    BlockManager::inst().isEnable = false;
    Roll().PayPrize(LuckyRoll::PRIZE_RED_5);
    RunSeconds(0.3);
    EXPECT_EQ(Label(text), "+20000金币");
    EXPECT_EQ(rewardRequests("award/wheel"), 0);
    ASSERT_TRUE(Tap(std::string(PRIZE) + "Card/ClaimButton"));
    RunSeconds(0.5);

    // Working, but the announcement fails (this server answers nothing): gold as well.
    BlockManager::inst().isEnable = true;
    BlockManager::inst().isLogin = true;
    TGameData::SetHasFinishTutorial(true);
    // Reset so that the 20000 paid after the failed request stands out from the earlier claim.
    Data().SetGoldNumber(0);
    Roll().PayPrize(LuckyRoll::PRIZE_RED_10);
    RunSeconds(0.5);
    EXPECT_EQ(rewardRequests("award/wheel"), 1) << "a wheel packet is asked for";
    EXPECT_EQ(Label(text), "+20000金币");
    ASSERT_TRUE(Tap(std::string(PRIZE) + "Card/ClaimButton"));
    EXPECT_EQ(Data().GoldNumber(), 20000);
    EXPECT_TRUE(popups.empty());
    RunSeconds(0.5);

    // Announced: banked through the red-packet manager, which queues the pop-up with the amount.
    Roll().PayPrize(LuckyRoll::PRIZE_RED_5);
    BaseResponseInfo answer;
    answer.type = 2;
    answer.credit = 37;
    // The test answers in the server's place before another frame runs, so the reply arrives ahead
    // of the request's own failure. The credit is in fen: 37 becomes 0.37.
    Message::Send(OPERATION::QUERY_REWARD, std::any(answer));
    Message::RemoveListener(MsgType::ON_GET_RED, onGet);
    EXPECT_EQ(popups, (std::vector<float>{0.37f}));
    // Gives the requests time to go out before they are counted. The packet refused earlier made
    // none, so the two later prizes account for both announcements.
    Frames(2);
    EXPECT_EQ(rewardRequests("award/wheel"), 2);
    EXPECT_EQ(rewardRequests("credit/wheel"), 1) << "the packet is banked";
    EXPECT_EQ(Alpha("QuizCanvas/PrizePanel"), 0.0f) << "no prize panel for a banked packet";
}

TEST_F(PrizeWheelsTest, TheCoolDownTextEndsAtTheStoredSecond) {
    ASSERT_TRUE(started_);
    const LuckySpinManager& spins = LuckySpinManager::GetSingleton();
    EXPECT_EQ(spins.getLeftTimeStr(), "") << "never spun: long past";
    // The boundary counts as over: with the stored second equal to now the text is empty, and one
    // second later it reads 1.
    FilePrefs::SetLong(LuckySpinManager::KEY_NEXT_SPIN_TIME, LuckySpinManager::NowSeconds());
    EXPECT_EQ(spins.getLeftTimeStr(), "");
    FilePrefs::SetLong(LuckySpinManager::KEY_NEXT_SPIN_TIME, LuckySpinManager::NowSeconds() + 1);
    EXPECT_EQ(spins.getLeftTimeStr(), "剩余1秒");
    LuckySpinManager::GetSingleton().SaveNextTime();
    EXPECT_EQ(spins.getLeftTimeStr(), "剩余120秒");
}

TEST_F(PrizeWheelsTest, AllUnlockedSkinAndBackgroundSlotsPayGoldThroughThePrizePanel) {
    ASSERT_TRUE(started_);
    // The awards must be marked as won before the lottery opens, since the view swaps these slots
    // for gold as it builds its configuration.
    AllWheelAwards("播放器");
    AllWheelAwards("背景");
    LotteryView* view = OpenLottery();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->configList[3].type, static_cast<int>(ItemType::Coin));
    EXPECT_EQ(view->configList[3].value, 30000.0f);
    EXPECT_EQ(view->configList[5].type, static_cast<int>(ItemType::Coin));
    EXPECT_EQ(view->configList[5].value, 50000.0f);
    EXPECT_EQ(Label(std::string(LOTTERY) + "Wheel/Circle/Item3/Value"), "+30000");
    EXPECT_EQ(Label(std::string(LOTTERY) + "Wheel/Circle/Item0/Value"), "") << "a red packet shows no amount";
    EXPECT_EQ(view->indexList.size(), 100u);

    // Video spins whose draw came out on these slots: the pointer stops on the slot, which pays.
    TGameData::SetHasFinishLucky(false);
    for (const auto& [slot, gold, spin, pointer] :
         {std::tuple{3, 30000, 1, -1290.0f}, std::tuple{5, 50000, 2, -1170.0f}}) {
        if (spin > 1) {
            // One second more than the 120 of the cool-down. The view is fetched again because the
            // screen closed after the first spin.
            Clock().Advance(121.0);  // the cool-down after the first
            view = OpenLottery();
        }
        ASSERT_NE(view, nullptr);
        Data().SetGoldNumber(0);
        // Overrides the random draw so that the slot is known, and marks the server's answer as
        // received so the button will start the spin.
        view->curConfig = view->configList[static_cast<std::size_t>(slot)];
        view->hasMsgBack = true;
        const int videos = QuizAdPlugin::videosShown;
        ASSERT_TRUE(Tap(std::string(LOTTERY) + "StartBtn"));
        // The counter is static, so the test compares it with the value read just before the tap.
        EXPECT_EQ(QuizAdPlugin::videosShown, videos + 1);
        RunSeconds(3);
        // The pointer makes four turns backwards and stops at 60k - 30 degrees: slot 3 gives 150 -
        // 1440 = -1290 and slot 5 gives 270 - 1440 = -1170.
        EXPECT_EQ(Find(std::string(LOTTERY) + "Wheel/Arrow")->rectTransform.localRotationZ, pointer);
        EXPECT_EQ(Find("CanvasRoot/LotteryView")->ActiveSelf(), false) << "the screen closes";
        EXPECT_EQ(Label(std::string(PRIZE) + "Card/Text"), "+" + std::to_string(gold) + "金币");
        ASSERT_TRUE(Tap(std::string(PRIZE) + "Card/ClaimButton"));
        EXPECT_EQ(Data().GoldNumber(), gold);
        const auto events = analytics_.Named("LOTTERY_" + std::to_string(spin) + "_GET_REWARD");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Param("ItemType"), "0");
        // The slot value is a float, but it must be reported without decimals, as "30000".
        EXPECT_EQ(events[0].Param("ItemValue"), std::to_string(gold));
        RunSeconds(0.5);
    }
    EXPECT_EQ(TGameData::TodayLuckyCount(), 8);
    EXPECT_FALSE(TGameData::HasFinishLucky());
}

TEST_F(PrizeWheelsTest, TheFirstLotterySpinQueuesThePopUpOfTheAnnouncedPacket) {
    ASSERT_TRUE(started_);
    // While this flag is true the spin is free and shows no video; the tests that want a video
    // spin clear it first.
    ASSERT_TRUE(TGameData::HasFinishLucky());
    http_.SetHoldUnmatched(true);  // the announcement stays out until the test answers it
    LotteryView* view = OpenLottery();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->curConfig->index, 0);
    RunSeconds(0.15);
    const bool lit = Shown(std::string(LOTTERY) + "Wheel/Lamps/On");
    EXPECT_NE(Shown(std::string(LOTTERY) + "Wheel/Lamps/Off"), lit);
    // Two samples 0.3 s apart must fall into opposite halves of the blink.
    RunSeconds(0.3);
    EXPECT_NE(Shown(std::string(LOTTERY) + "Wheel/Lamps/On"), lit) << "the rim blinks";
    EXPECT_FALSE(view->hasMsgBack) << "the amount is being asked for";
    BaseResponseInfo answer;
    answer.type = 2;
    answer.credit = 37;
    Message::Send(OPERATION::QUERY_REWARD, std::any(answer));
    // Set inside Send itself, with no frame needed in between.
    EXPECT_TRUE(view->hasMsgBack);

    std::vector<float> popups;
    MessageListener onGet([&](const std::any& v) { popups.push_back(std::any_cast<float>(v)); });
    Message::AddListener(MsgType::ON_GET_RED, onGet);
    ASSERT_TRUE(Tap(std::string(LOTTERY) + "StartBtn"));
    EXPECT_TRUE(view->IsTurning());
    EXPECT_EQ(QuizAdPlugin::videosShown, 0) << "free";
    RunSeconds(3);
    Message::RemoveListener(MsgType::ON_GET_RED, onGet);
    EXPECT_EQ(popups, (std::vector<float>{0.37f}));
    // Slot 0 rests at -30 degrees, and with four turns backwards that is -30 - 1440 = -1470.
    EXPECT_EQ(Find(std::string(LOTTERY) + "Wheel/Arrow")->rectTransform.localRotationZ, -1470.0f);
    const auto events = analytics_.Named("LOTTERY_1_GET_REWARD");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Param("ItemType"), "9");
    EXPECT_EQ(events[0].Param("ItemValue"), "0.37");
    EXPECT_EQ(TGameData::TodayLuckyCount(), 9);
}

TEST_F(PrizeWheelsTest, TheStartButtonIsGreyAndIdleDuringTheCoolDownAndRefusesWithNoSpinsLeft) {
    ASSERT_TRUE(started_);
    TGameData::SetHasFinishLucky(false);
    LuckySpinManager::GetSingleton().SaveNextTime();
    LotteryView* view = OpenLottery();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isTimeNot);
    EXPECT_EQ(Label(std::string(LOTTERY) + "StartBtn/Ad/Label"), "剩余120秒");
    EXPECT_TRUE(Shown(std::string(LOTTERY) + "StartBtn/Ad"));
    EXPECT_FALSE(Shown(std::string(LOTTERY) + "StartBtn/Free"));
    const int videos = QuizAdPlugin::videosShown;
    // Marked as answered so that the cool-down is the one reason left for the button to refuse.
    view->hasMsgBack = true;
    ASSERT_TRUE(Tap(std::string(LOTTERY) + "StartBtn"));
    EXPECT_EQ(QuizAdPlugin::videosShown, videos);
    EXPECT_FALSE(view->IsTurning());

    Clock().Advance(121.0);
    // The frames let the view notice the elapsed time and write the new label.
    Frames(2);
    EXPECT_FALSE(view->isTimeNot);
    EXPECT_EQ(Label(std::string(LOTTERY) + "StartBtn/Ad/Label"), "立即领奖");

    // The cool-down is over by now, so a refusal here comes from the empty daily count. It must
    // happen before a video is shown.
    TGameData::SetTodayLuckyCount(0);
    view->hasMsgBack = true;
    ASSERT_TRUE(Tap(std::string(LOTTERY) + "StartBtn"));
    RunSeconds(0.3);
    EXPECT_EQ(Label("CanvasRoot/TipView/Panel/Text"), "今天的抽奖次数已用完，明天再来吧");
    EXPECT_EQ(QuizAdPlugin::videosShown, videos);
}

}  // namespace
