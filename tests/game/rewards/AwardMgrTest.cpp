// The awards in the real quiz scene: a background or player unlocking at its count of right
// answers, the next-award line, the award list's looks and picks, wheel wins, and a table or
// picture that is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/Script.h"
#include "engine/core/GameObject.h"
#include "engine/resources/SceneLayouts.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/support/QuizWorld.h"
#include "game/rewards/AwardListPlane.h"
#include "game/rewards/AwardMgr.h"
#include "game/rewards/BgLIstGrid.h"
#include "game/rewards/SwitchBg.h"
#include "game/support/LogCapture.h"

namespace {

// Plays the quiz scene with right answers and taps on the award list, then reads the looks back
// from sprite names, labels, the bar and stored numbers. For a kind such as 背景, the Id key holds
// the newest unlocked award and the UpgradID key the one in use, and the tests follow both because
// they change at different moments. Progress written to the preferences and a replaced award table
// must be in place before Start loads the scene.
constexpr const char* BACKGROUND = "QuizCanvas/Background/bg_image";
constexpr const char* PLAYER_HOLDER = "QuizCanvas/QuizPage/Stage/Player";
constexpr const char* PROMPT = "QuizCanvas/QuizPage/AwardSlider/Totip_text";
constexpr const char* BAR = "QuizCanvas/QuizPage/AwardSlider/slider";
constexpr const char* SIGN = "QuizCanvas/QuizPage/AwardSlider/NextAwardsign";
constexpr const char* LIST = "QuizCanvas/DressPage";
constexpr const char* LIST_TAB = "QuizCanvas/TabBar/Tab3";
constexpr const char* QUIZ_TAB = "QuizCanvas/TabBar/Tab1";
constexpr const char* RIGHT_NEXT = "QuizCanvas/RightPanel/Buttons/NextButton";
constexpr const char* TIP = "QuizCanvas/TipToast/Text";
constexpr const char* TIP_TOAST = "QuizCanvas/TipToast";
constexpr double RESULT_SECONDS = 4.2;  // the right panel's animation and the two-second lock

// The label holds rich text, so the comparison needs the tags as well as the words. The verb is
// the one used for backgrounds and players alike.
std::string Prompt(int k, const std::string& award) {
    return "继续猜对<color=red><size=40>" + std::to_string(k) +
           "</size></color>首歌，升级<color=red><size=40>" + award + "</size></color>";
}

class AwardMgrTest : public QuizWorld {
protected:
    ~AwardMgrTest() override {
        // The path is empty unless a test brought its own award table, and then there is nothing
        // to remove.
        if (!tempRoot_.empty()) std::filesystem::remove_all(tempRoot_);
    }

    // A negative count writes nothing and leaves the store as the test made it. The half second
    // lets the bar settle before its value is read.
    void Start(int rightAnswers = -1) {
        if (rightAnswers >= 0) preferences_.SetInt("rightMusicNumber", rightAnswers);
        ServeCatalogue();
        // A failed assertion in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(StartQuiz());
        RunSeconds(0.5);
    }
    // One right answer, from the tap to the press of the right panel's plain button.
    void AnswerRight() {
        ASSERT_TRUE(Tap(AnswerShowing(Quiz().rightMusicName)));
        // The panel's button does not take a press earlier, so the tap below has to wait. A
        // caller's own waiting time therefore starts at that press.
        RunSeconds(RESULT_SECONDS);
        ASSERT_TRUE(Tap(RIGHT_NEXT));
    }

    // The game reads another award table (none: no file at all); every other asset is the real one.
    void UseAwardTable(const std::optional<std::string>& csv) {
        namespace fs = std::filesystem;
        // The test's name is part of the folder, so tests do not share a table. Whatever an
        // earlier run left there is deleted first.
        tempRoot_ = fs::temp_directory_path() /
                    ("lyricanto-awards-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(tempRoot_);
        fs::create_directories(tempRoot_ / "StreamingAssets");
        const fs::path source = fs::path(LYRICANTO_SOURCE_DIR) / "assets";
        // Files under StreamingAssets now come from the temporary folder, so the task table has to
        // be copied along. The award table is left out on purpose.
        fs::copy_file(source / "StreamingAssets" / "MusicTaskData.csv",
                      tempRoot_ / "StreamingAssets" / "MusicTaskData.csv");
        // The stream is a temporary, closed at the end of the statement, so the table is complete
        // on disk before it can be read.
        if (csv) std::ofstream(tempRoot_ / "StreamingAssets" / "Award.csv") << *csv;
        auto resources = std::make_unique<engine::Resources>(tempRoot_);
        resources->Locator().AddResourcesDir(source / "Resources");
        resources->Locator().AddResourcesDir(fs::path(LYRICANTO_BINARY_DIR) / "built-assets" / "Resources");
        // The new resources become current and the layout is registered with them before the
        // assignment below destroys the old ones, so neither is left pointing at a dead object.
        engine::Resources::SetCurrent(resources.get());
        engine::RegisterSceneLayout(Engine().Scenes(), *resources, "SampleScene", "Scenes/SampleScene");
        resources_ = std::move(resources);
    }

    // Needs the scene loaded, since the instance is dereferenced without a check.
    AwardMgr& Awards() { return *AwardMgr::INSTANCE(); }
    AwardListPlane& List() { return *Find(LIST)->GetComponent<AwardListPlane>(); }
    // A missing object, image or sprite gives the same "(none)", so a wrong path shows up as a
    // failed comparison.
    static std::string SpriteOf(engine::GameObject* object) {
        engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite ? image->sprite->Name() : "(none)";
    }
    std::string Background() { return SpriteOf(Find(BACKGROUND)); }
    std::string Sign() { return SpriteOf(Find(SIGN)); }
    engine::Slider& Bar() { return *Find(BAR)->GetComponent<engine::Slider>(); }
    // The name of the player object shown (the holder's first child).
    std::string Player() {
        // A player that was just replaced can still be among the children while it is being
        // destroyed, so the first one that stays is taken.
        engine::GameObject* holder = Find(PLAYER_HOLDER);
        for (const auto& child : holder->Children()) {
            if (!child->IsDestroying()) return child->Name();
        }
        return "(none)";
    }
    // A number that was never stored reads as 0, which for the UpgradID keys means that no award
    // has been put in use yet.
    int Stored(const std::string& key) { return HPrefs::GetValue<std::int32_t>(key); }
    bool SongPlaying() {
        engine::AudioSource* song = Quiz().audioSource.Get();
        return song && song->IsPlaying() && !song->IsPaused();
    }
    // The cells of a grid in the order shown, as award ids.
    std::vector<int> Order(const AwardListPlane::Cells& cells, const engine::Ref<engine::GameObject>& grid) {
        // Follows the grid's sibling order and finds the id of each child by comparing object
        // addresses, since the cell map itself says nothing about the order shown.
        std::vector<int> ids;
        for (const auto& child : grid->Children()) {
            for (const auto& [id, cell] : cells) {
                if (cell.Get() && &cell->GetGameObject() == child.get()) ids.push_back(id);
            }
        }
        return ids;
    }
    // A cell's path, for a tap as the player makes it.
    static std::string CellPath(const char* grid, const char* cellName, int id) {
        // The id goes into the name with its sign, so wheel award -3 is the cell BgListGrid-3.
        return std::string(LIST) + "/Scroll/Viewport/Content/" + grid + "/" + cellName + std::to_string(id);
    }

    std::filesystem::path tempRoot_;
};

TEST_F(AwardMgrTest, TheTwentiethRightAnswerShowsTheNextBackgroundAfterOnePointTwoSeconds) {
    Start(19);
    EXPECT_EQ(Background(), "bg/bga1");
    // A weak pointer, because a shared one held by the test would keep the sprite alive and spoil
    // the check further down that it is released.
    const std::weak_ptr<engine::Sprite> first = Find(BACKGROUND)->GetComponent<engine::Image>()->sprite;
    EXPECT_EQ(Player(), "bfqa1");
    EXPECT_EQ(Label(PROMPT), Prompt(1, "场景"));
    EXPECT_EQ(Sign(), "Quiz/Sprites/totip_bg");
    EXPECT_FLOAT_EQ(Bar().maxValue, 20.0f);  // from level 0 to the background at 20
    EXPECT_FLOAT_EQ(Bar().Value(), 19.0f);

    AnswerRight();
    EXPECT_EQ(Data().RightMusicNumber(), 20);
    // The unlock is stored at once, while the picture and the number of the award in use wait for
    // the 1.2 seconds to pass.
    EXPECT_EQ(Stored("背景Id"), 2);
    RunSeconds(1.1);
    EXPECT_EQ(Background(), "bg/bga1");
    EXPECT_FALSE(SongPlaying());  // faded out for the unlock
    EXPECT_EQ(Stored("背景UpgradID"), 0);
    // Together with the 1.1 seconds this makes 1.25, just past the switch, so the new picture is
    // set but has hardly begun to fill.
    RunSeconds(0.15);
    EXPECT_EQ(Background(), "bg/bga2");
    EXPECT_EQ(Stored("背景UpgradID"), 2);
    EXPECT_EQ(Label(TIP), "恭喜解锁新场景「蔚蓝海岸」");
    EXPECT_GT(Alpha(TIP_TOAST), 0.0f);
    const engine::Image& image = *Find(BACKGROUND)->GetComponent<engine::Image>();
    EXPECT_LT(image.fillAmount, 0.5f);  // filling in
    // Under the part not filled yet lies the old picture, not whatever is behind the background.
    engine::Image* under = Find(BACKGROUND)->GetComponent<SwitchBg>()->Underlay();
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->GetGameObject().ActiveSelf());
    EXPECT_EQ(under->sprite.get(), first.lock().get());
    // One place lower among the siblings means drawn just before, so the old picture lies directly
    // under the new one.
    EXPECT_EQ(under->GetGameObject().SiblingIndex() + 1, Find(BACKGROUND)->SiblingIndex());
    EXPECT_EQ(under->GetGameObject().rectTransform.sizeDelta.y, Find(BACKGROUND)->rectTransform.sizeDelta.y);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(image.fillAmount, 1.0f);
    EXPECT_FALSE(under->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first.expired());  // the picture it replaced is not kept in memory
    EXPECT_FLOAT_EQ(Find(BACKGROUND)->rectTransform.sizeDelta.y, 1920.0f);
    // The line now points at the player at 30: ten songs, the bar from 20 to 30.
    EXPECT_EQ(Label(PROMPT), Prompt(10, "播放器"));
    EXPECT_EQ(Sign(), "Quiz/Sprites/totip_bfq");
    // Both ends are counted from the last unlock: 30 - 20 = 10 for the range and 20 - 20 = 0 for
    // the value.
    EXPECT_FLOAT_EQ(Bar().maxValue, 10.0f);
    EXPECT_FLOAT_EQ(Bar().Value(), 0.0f);
    // The song comes back once the unlock sound is over.
    EXPECT_TRUE(RunUntil([this] { return SongPlaying(); }, 3.0));
    EXPECT_EQ(Player(), "bfqa1");
}

TEST_F(AwardMgrTest, APlayerUnlockReplacesThePlayerObject) {
    // An award unlocks only at its exact count. Starting at 29, the background at 20 would stay
    // locked and remain the next award, so it is stored as unlocked already.
    preferences_.SetInt("背景Id", 2);
    Start(29);
    EXPECT_EQ(Label(PROMPT), Prompt(1, "播放器"));
    AnswerRight();
    RunSeconds(1.25);
    EXPECT_EQ(Player(), "bfqa2");
    EXPECT_EQ(Stored("播放器Id"), 2);
    EXPECT_EQ(Stored("播放器UpgradID"), 2);
    EXPECT_EQ(Label(TIP), "恭喜解锁新播放器「" + Awards().Bfqdic().Find(2)->name + "」");
    // Checks that the old player object is really gone and not merely hidden behind the new one.
    EXPECT_EQ(Find(PLAYER_HOLDER)->ChildCount(), 1);
    // The next is the background at 60; the bar runs from the player's 30.
    EXPECT_EQ(Label(PROMPT), Prompt(30, "场景"));
    // The background needs 60 answers and the last unlock was at 30, so both the line and the
    // bar's range come to 60 - 30 = 30.
    EXPECT_FLOAT_EQ(Bar().maxValue, 30.0f);
}

TEST_F(AwardMgrTest, TheListShowsWhatIsAvailableAndMovesWonWheelAwardsToTheTop) {
    // Wheel awards have the ids 0 to -5, and a stored 1 marks one as won. This win is there before
    // the list is built, unlike the two below.
    preferences_.SetInt(AwardMgr::WheelKey("背景", -1), 1);
    Start();
    // With cells still to be built, the later wins could show up through building alone and the
    // refresh would not be tested.
    ASSERT_TRUE(List().AllCellsBuilt());
    // Won and unlocked while the list is not shown: showing it brings the looks up to date.
    preferences_.SetInt("背景Id", 2);
    preferences_.SetInt(AwardMgr::WheelKey("背景", -3), 1);
    preferences_.SetInt(AwardMgr::WheelKey("播放器", 0), 1);
    // Despite its name, islock is true for an award that is available. The cell still has its old
    // state here, because the preferences were written behind its back.
    EXPECT_FALSE(List().BgCell(-3)->islock);
    ASSERT_TRUE(Tap(LIST_TAB));
    RunSeconds(0.5);
    EXPECT_EQ(analytics_.Named(AwardListPlane::EVENT_SHOWN).size(), 1u);

    // The picture follows the state: a d after the kind for an available award, a c for one that
    // is not. Wheel awards add a w and their id without the sign, so -3 when won is bg/bgdw3.
    struct Look {
        bool background;
        int id;
        std::string picture;
        std::string caption;
        bool available;
    };
    // clang-format off
    const std::vector<Look> looks = {
        {true, 1, "bg/bgd1", "初始获得", true},        {true, 2, "bg/bgd2", "猜对20首歌曲", true},
        {true, 3, "bg/bgc3", "猜对60首歌曲", false},   {true, 8, "bg/bgc8", "猜对700首歌曲", false},
        {true, 0, "bg/bgcw0", "抽奖获得", false},      {true, -1, "bg/bgdw1", "抽奖获得", true},
        {true, -3, "bg/bgdw3", "抽奖获得", true},      {false, 1, "bfq/bfqd1", "初始获得", true},
        {false, 2, "bfq/bfqc2", "猜对30首歌曲", false}, {false, 0, "bfq/bfqdw0", "抽奖获得", true},
    };
    // clang-format on
    for (const Look& look : looks) {
        SCOPED_TRACE((look.background ? "bg " : "bfq ") + std::to_string(look.id));
        // Backgrounds and players use the same ids, so the kind has to choose the map first.
        BgLIstGrid* cell = look.background ? List().BgCell(look.id) : List().BfqCell(look.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(SpriteOf(&cell->rolo_image->GetGameObject()), look.picture);
        EXPECT_EQ(cell->Haicha->GetText(), look.caption);
        EXPECT_EQ(cell->islock, look.available);
        EXPECT_EQ(cell->Haicha->color == cell->LockColor, look.available);
        EXPECT_EQ(cell->isbg, look.background);
        // The first of each kind is the one in use.
        EXPECT_EQ(cell->inUseMark->ActiveSelf(), look.id == 1);
    }
    // Won wheel awards first (the later won one on top), then the table's order.
    EXPECT_EQ(Order(List().BgListGrids, List().BgPlane),
              (std::vector<int>{-3, -1, 1, 2, 3, 4, 5, 6, 7, 8, 0, -2, -4, -5}));
    // Only the top place is checked for the players: the one won on the wheel comes before the
    // table's first.
    EXPECT_EQ(Order(List().BfqListGrids, List().BFQPlane)[0], 0);
}

TEST_F(AwardMgrTest, TheListMakesItsCellsAFrameApartUnlessItIsShownFirst) {
    // Start is not used here, since it would run long enough for the remaining cells to appear.
    ServeCatalogue();
    LoadQuizScene();
    Frames(3);
    ASSERT_NE(Find(LIST), nullptr);
    ASSERT_FALSE(List().AllCellsBuilt());
    EXPECT_GE(List().BgListGrids.size(), 1u);
    // Fourteen is the full set: eight awards that unlock by count and six from the wheel.
    EXPECT_LT(List().BgListGrids.size(), 14u);
    // Showing the list must not wait for the one-by-one building, so this call makes all the
    // missing cells at once.
    List().AwardUpdata();
    EXPECT_TRUE(List().AllCellsBuilt());
    EXPECT_EQ(List().BgListGrids.size(), 14u);
    EXPECT_EQ(List().BfqListGrids.size(), 14u);
    EXPECT_EQ(List().BFQPlane->ChildCount(), 14);
}

TEST_F(AwardMgrTest, AScriptDragsTheListToReachItsLowerHalf) {
    Start();
    ASSERT_TRUE(Tap(LIST_TAB));
    RunSeconds(0.5);
    // The path below is read from the last child, which has to exist and be the final one.
    List().BuildRemainingCells();
    // The last cell of the list: a wheel player, far below the fold.
    const std::string lastCell = List().BFQPlane->Children().back()->Path();
    engine::automation::AutomationDriver::Hooks hooks;
    // The driver does not advance the world itself; it runs frames through this hook, so waits in
    // a script pass on the fixture's clock.
    hooks.runFrame = [this] { Frames(); };
    engine::automation::AutomationDriver driver(Engine(), ui_.get(), hooks);
    // The result is the text of what went wrong, and an empty one means the script ran through.
    auto run = [&driver](const std::string& script) {
        return driver.RunScript(engine::automation::ParseScript(script));
    };
    EXPECT_NE(run("tap " + lastCell + "\n"), "") << "out of reach before the drag";
    auto* content = Find(std::string(LIST) + "/Scroll/Viewport/Content");
    EXPECT_EQ(run("drag QuizCanvas/DressPage/Scroll 0 2400\nwait 1.5\n"), "");
    // Kept to compare with the position after the wheel, which has to be smaller.
    const float dragged = content->rectTransform.anchoredPosition.y;
    EXPECT_GT(dragged, 2400.0f) << "the list follows the pointer, then runs on";
    EXPECT_EQ(run("tap " + lastCell + "\nwait 0.5\n"), "");
    EXPECT_EQ(Label(TIP), "在幸运转盘中抽中即可解锁");
    // The wheel moves it back towards the top.
    EXPECT_EQ(run("scroll QuizCanvas/DressPage/Scroll 5\nwait 0.5\n"), "");
    EXPECT_LT(content->rectTransform.anchoredPosition.y, dragged);
    EXPECT_NE(run("drag QuizCanvas/DressPage/Nothing 0 10\n"), "");
}

TEST_F(AwardMgrTest, ALockedCellCannotBePicked) {
    Start();
    ASSERT_TRUE(Tap(LIST_TAB));
    RunSeconds(0.5);
    ASSERT_FALSE(List().BgCell(3)->islock);
    // The tap has to reach the cell although its award is locked, since the tip is its answer.
    EXPECT_TRUE(Tap(CellPath("BgPlane", "BgListGrid", 3)));
    RunSeconds(0.5);
    // The tap is answered with how the award unlocks.
    EXPECT_EQ(Label(TIP), "猜对60首歌曲解锁，还差60首");
    RunSeconds(0.5);
    EXPECT_TRUE(Find(LIST_TAB)->GetComponent<engine::Toggle>()->IsOn());  // still on the list
    EXPECT_EQ(Background(), "bg/bga1");
    // Looks for the key and not a number, so even storing the first award as the one in use would
    // be noticed.
    EXPECT_FALSE(preferences_.HasKey("背景UpgradID"));
    // A wheel award has no count to reach, so its tip names the wheel instead.
    List().BfqCell(-2)->OnClick();
    EXPECT_EQ(Label(TIP), "在幸运转盘中抽中即可解锁");
}

TEST_F(AwardMgrTest, PickingACellSwitchesTheAwardAndTheChoiceIsKeptForTheNextStart) {
    // Backgrounds up to 3 and players up to 2 count as unlocked through these numbers alone; no
    // answers are needed.
    preferences_.SetInt("背景Id", 3);
    preferences_.SetInt("播放器Id", 2);
    Start();
    ASSERT_TRUE(Tap(LIST_TAB));
    RunSeconds(0.5);
    ASSERT_TRUE(List().BgCell(3)->islock);
    ASSERT_TRUE(Tap(CellPath("BgPlane", "BgListGrid", 3)));
    EXPECT_TRUE(Find(QUIZ_TAB)->GetComponent<engine::Toggle>()->IsOn());  // back on the quiz
    RunSeconds(0.5);
    EXPECT_EQ(Background(), "bg/bga3");
    EXPECT_EQ(Stored("背景UpgradID"), 3);

    ASSERT_TRUE(Tap(LIST_TAB));
    RunSeconds(0.5);
    EXPECT_TRUE(List().BgCell(3)->inUseMark->ActiveSelf()) << "the mark follows the pick";
    EXPECT_FALSE(List().BgCell(1)->inUseMark->ActiveSelf());
    List().BfqCell(2)->OnClick();
    RunSeconds(0.1);
    EXPECT_EQ(Player(), "bfqa2");
    EXPECT_EQ(Stored("播放器UpgradID"), 2);

    // A second load plays the next start of the app, where both looks can come only from the
    // stored choices.
    LoadQuizScene();
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->IsReady(); }, 20.0));
    EXPECT_EQ(Background(), "bg/bga3");
    EXPECT_EQ(Player(), "bfqa2");
}

TEST_F(AwardMgrTest, SixDifferentWheelWinsOfAKindCompleteThatKindOnly) {
    Start();
    // A set, so an award won again does not count twice towards the six.
    std::set<std::string> won;
    // The test does not assume that a spin brings a new award. The bound ends the loop even if the
    // kind is never completed, and the checks after it then fail.
    for (int spin = 0; spin < 500 && !Awards().isAllUnlockBg(); ++spin) {
        // The loop runs only while the kind is incomplete, so a sixth win that did not complete it
        // would be caught here on the next round.
        EXPECT_EQ(won.size() == 6, Awards().isAllUnlockBg());
        Awards().unlockBgAward();
        for (int id = 0; id > -6; --id) {
            if (Stored(AwardMgr::WheelKey("背景", id)) == 1) won.insert(AwardMgr::WheelKey("背景", id));
        }
    }
    EXPECT_TRUE(Awards().isAllUnlockBg());
    EXPECT_EQ(won.size(), 6u);
    EXPECT_FALSE(Awards().isAllUnlockBfq());
    // Stores five of the six player wins and leaves out -5, the nearest state to complete that
    // must still count as incomplete.
    for (int id = 0; id > -6; --id)
        preferences_.SetInt(AwardMgr::WheelKey("播放器", id), id == -5 ? 0 : 1);
    EXPECT_FALSE(Awards().isAllUnlockBfq());
    // The outcome of the spin is not known here, so the test asks only that completion agrees with
    // the stored win of the missing award.
    Awards().unlockBfqAward();
    EXPECT_EQ(Awards().isAllUnlockBfq(), Stored(AwardMgr::WheelKey("播放器", -5)) == 1);
}

TEST_F(AwardMgrTest, WithoutAnAwardTableNothingUnlocksAndTheSceneKeepsItsLooks) {
    UseAwardTable(std::nullopt);
    Start(19);
    EXPECT_TRUE(Awards().Bgdic().Empty());
    EXPECT_TRUE(Awards().Bfqdic().Empty());
    EXPECT_EQ(Label(PROMPT), "您已完全解锁");
    RunSeconds(0.5);
    // With nothing left to unlock the bar shows 1 of 1, a full bar instead of a range of zero.
    EXPECT_FLOAT_EQ(Bar().maxValue, 1.0f);
    EXPECT_FLOAT_EQ(Bar().Value(), 1.0f);
    EXPECT_EQ(Background(), "bg/bga1");  // the scene's own picture
    EXPECT_EQ(Player(), "Disc");         // and its placeholder player
    // The twentieth answer would unlock a background with the real table; here it has to pass
    // without changing the picture or the line.
    AnswerRight();
    RunSeconds(1.5);
    EXPECT_EQ(Background(), "bg/bga1");
    EXPECT_EQ(Label(PROMPT), "您已完全解锁");
    ASSERT_TRUE(Tap(LIST_TAB));
    EXPECT_TRUE(List().BgListGrids.empty());
    EXPECT_EQ(List().BgPlane->ChildCount(), 0);
}

TEST_F(AwardMgrTest, AnAwardWhosePictureIsMissingLeavesTheOldOneShown) {
    // The awards at 20 and 21 name pictures that do not exist, so two answers in a row from 19 try
    // a missing background and then a missing player.
    UseAwardTable(
        "id,name,kind,unlock_level,home_sprite_path\n"
        "1,清新草原,bg,0,bga1\n"
        "2,失踪的海岸,bg,20,bganone\n"
        "3,城市夜景,bg,60,bga3\n"
        "1,经典唱片机,bfq,0,bfqa1\n"
        "2,失踪的收音机,bfq,21,bfqanone\n");
    Start(19);
    // Created after the start, so warnings from loading the scene are not counted.
    LogCapture log;
    AnswerRight();
    RunSeconds(1.3);
    EXPECT_EQ(Background(), "bg/bga1");
    EXPECT_EQ(Stored("背景Id"), 2);  // unlocked all the same
    // The award is owned but not put in use, because the number in use follows only a picture that
    // was really shown.
    EXPECT_EQ(Stored("背景UpgradID"), 0);
    EXPECT_GE(log.CountAt(engine::LogLevel::Warning), 1);
    // The warning has to name the picture, so whoever edits the table can tell which row to look
    // at.
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("bg/bganone") != std::string::npos;
    }));
    AnswerRight();
    RunSeconds(1.3);
    EXPECT_EQ(Player(), "bfqa1");
    EXPECT_EQ(Stored("播放器Id"), 2);
    // After 21 answers the next award is the background at 60, so 39 songs remain; the failed
    // player does not hold the line back.
    EXPECT_EQ(Label(PROMPT), Prompt(39, "场景"));
}

}  // namespace
