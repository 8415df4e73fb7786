// The reward pop-up with its real template, fed by the run-state manager's queue: rewards won
// together follow one another, and one pop-up shows one item or several.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/TGameData.h"
#include "game/launch/GlobalGameManager.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/launch/ViewOpener.h"
#include "game/rewards/RewardContext.h"
#include "game/server/BlockManager.h"
#include "game/server/LoginSystem.h"
#include "game/ui/ContextManager.h"
#include "game/ui/UIType.h"
#include "game/ui/support/ViewWorld.h"

namespace {

using UI::UIType;

// Runs the reward pop-up inside a ViewWorld and reads it back through its labels and active
// objects. The constructor loads the tables and points the manager's pop-up hook at
// RewardContext::Show; the destructor takes the hook away and empties the view stack. A test
// either sends messages for the manager to queue or calls the hook itself.
class RewardViewTest : public ::testing::Test {
protected:
    RewardViewTest() {
        world_.Config().LoadTables();
        manager_ = GlobalGameManager::Instance();
        GlobalGameManager::ShowRewardPopup = [](const WaitReward& reward, Action<> onClose) {
            RewardContext::Show(reward, std::move(onClose));
        };
        world_.Frames(2);
    }
    ~RewardViewTest() override {
        // The hook is static and would outlive this fixture, so it is cleared for the tests that
        // follow. Both clean-up steps run while world_ still exists, because members are destroyed
        // after the destructor body.
        GlobalGameManager::ShowRewardPopup = nullptr;
        UI::ContextManager::Instance().PopAll({});
    }

    int PopUps() {
        int n = 0;
        // View types are compared by address, so a context counts when it refers to the very
        // UIType::RewardView object.
        for (const UI::ContextPtr& c : UI::ContextManager::Instance().Contexts())
            n += &c->ViewType == &UIType::RewardView;
        return n;
    }
    engine::GameObject* Find(const std::string& path) {
        engine::GameObject* view = world_.View(UIType::RewardView);
        return view ? view->Find(path) : nullptr;
    }
    std::string Label(const std::string& path) {
        engine::GameObject* label = Find(path);
        // A missing label yields a text that no expectation uses, so the comparison fails with a
        // readable value instead of a null access.
        return label ? label->GetComponent<engine::Text>()->text : "<none>";
    }
    // The amounts of the active cells of the several-items row.
    std::vector<std::string> Cells() {
        std::vector<std::string> shown;
        // Inactive cells are skipped because a shorter list leaves the spare ones in the tree,
        // merely switched off.
        if (engine::GameObject* root = Find("Panel/MultiRoot"))
            for (const auto& cell : root->Children())
                if (cell->ActiveSelf())
                    shown.push_back(cell->Find("Amount")->GetComponent<engine::Text>()->text);
        return shown;
    }

    ViewWorld world_;
    GlobalGameManager* manager_ = nullptr;
};

TEST_F(RewardViewTest, TwoRedPacketsWonInOneFrameShowOnePopUpAfterTheOther) {
    std::vector<const void*> closed;
    // CLOSE_UI carries a pointer to the view type; any_cast needs exactly const UIType* and throws
    // on another type.
    MessageListener onClose{[&](const std::any& p) { closed.push_back(std::any_cast<const UIType*>(p)); }};
    Message::AddListener(MsgType::CLOSE_UI, onClose);
    Message::Send(MsgType::ON_GET_RED, std::any(2.5f));
    Message::Send(MsgType::ON_GET_RED, std::any(0.3f));
    world_.RunSeconds(0.5);
    ASSERT_EQ(PopUps(), 1) << "one at a time";
    EXPECT_EQ(Label("Panel/OneItem/Amount"), "2.50元");
    EXPECT_FALSE(Find("Panel/MultiRoot")->ActiveSelf());

    // No further message is sent: closing the first pop-up is what brings up the queued 0.30.
    ASSERT_TRUE(world_.Tap(Find("Panel/OkBtn")));
    world_.RunSeconds(0.5);
    ASSERT_EQ(PopUps(), 1) << "the second follows the first";
    EXPECT_EQ(Label("Panel/OneItem/Amount"), "0.30元");
    EXPECT_EQ(closed, (std::vector<const void*>{&UIType::RewardView}));

    ASSERT_TRUE(world_.Tap(Find("Panel/OkBtn")));
    world_.RunSeconds(0.5);
    EXPECT_EQ(PopUps(), 0);
    EXPECT_FALSE(manager_->IsRewardOpen());
    EXPECT_EQ(closed.size(), 2u);
    // The listener writes into a local vector, so it comes off before that vector goes out of
    // scope.
    Message::RemoveListener(MsgType::CLOSE_UI, onClose);
}

TEST_F(RewardViewTest, SeveralItemsShowSideBySideAndAShorterListLaterHidesTheSpareCells) {
    WaitReward three;
    // The third item has amount 0 and is expected to read 现金红包 in place of a number.
    three.items = {{ItemType::Coin, 2000, 0}, {ItemType::RedPack, 0.58f, 0}, {ItemType::UnkonwRedPack, 0, 0}};
    WaitReward two;
    two.items = {{ItemType::VIT, 5, 0}, {ItemType::Coin, 30000, 0}};
    GlobalGameManager::ShowRewardPopup(three, {});
    world_.RunSeconds(0.5);
    EXPECT_FALSE(Find("Panel/OneItem")->ActiveSelf());
    EXPECT_EQ(Cells(), (std::vector<std::string>{"x2000", "0.58元", "现金红包"}));

    UI::ContextManager::Instance().PopAll({});
    world_.Frames(2);
    GlobalGameManager::ShowRewardPopup(two, {});
    world_.RunSeconds(0.5);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"x5", "x30000"}));
    // The first list needed three cells and the second fills two, so the third is inactive but
    // still a child.
    EXPECT_EQ(Find("Panel/MultiRoot")->Children().size(), 3u) << "cells are reused";
}

TEST_F(RewardViewTest, TheSevenDayDialogShowsTheServersDaysAndClaimsTodaysRedPacket) {
    TGameData::SetHasFinishTutorial(true);
    BlockManager::inst().isEnable = true;
    BlockManager::inst().UserData().totalCash = 100;
    std::vector<CheckinInfo> days;
    // Day 2 is the one to claim and becomes {2, 2, 0, 58}; the two days before it get 1 as their
    // second value, the four after it 3.
    for (int i = 0; i < 7; ++i)
        days.push_back({i,
                        i < 2    ? 1
                        : i == 2 ? 2
                                 : 3,
                        i == 2 || i == 4 || i == 6 ? 0 : 1, i == 2 ? 58 : 20000});
    LoginSystem::Instance()->CheckinInfos = days;
    ASSERT_EQ(game::OpenViewByName("LoginRewardView", {}), "");
    world_.RunSeconds(0.5);
    engine::GameObject* dialog = world_.View(UIType::LoginRewardView);
    ASSERT_NE(dialog, nullptr);
    const auto text = [&](const std::string& path) {
        return dialog->Find(path)->GetComponent<engine::Text>()->text;
    };
    // Days 0 and 1 are ticked and today is counted in, which gives 3 signed and 7 - 3 = 4 left.
    EXPECT_EQ(text("Panel/Signed"), "已签到3日");
    EXPECT_EQ(text("Panel/Left"), "还剩4天领取红包");
    EXPECT_EQ(text("Panel/Days/Day0/Day"), "第1天");
    // The list above gives day 3 an amount of 20000, so a label of 30000 cannot have been taken
    // from it.
    EXPECT_EQ(text("Panel/Days/Day3/Coin/Amount"), "x30000") << "the day's gold from the configuration";
    EXPECT_FALSE(dialog->Find("Panel/Days/Day2/Coin")->ActiveSelf()) << "a red packet shows no gold";
    EXPECT_TRUE(dialog->Find("Panel/Days/Day0/Checked")->ActiveSelf());
    EXPECT_FALSE(dialog->Find("Panel/Days/Day2/Checked")->ActiveSelf());

    ASSERT_TRUE(world_.Tap(dialog->Find("Panel/CheckBtn")));
    world_.RunSeconds(0.5);
    // 100 + 58 = 158, both in fen; the pop-up below shows the same 58 as 0.58元.
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 158) << "the day's credit into the balance";
    EXPECT_TRUE(dialog->Find("Panel/Days/Day2/Checked")->ActiveSelf());
    EXPECT_EQ((*LoginSystem::Instance()->CheckinInfos)[2].checkStatus, 1) << "the task tab's list follows";
    ASSERT_EQ(PopUps(), 1);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"0.58元"}));
    EXPECT_FALSE(dialog->Find("Panel/CheckBtn")->GetComponent<engine::Button>()->Interactable());
}

}  // namespace
