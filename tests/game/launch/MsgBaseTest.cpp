/*
 * Checks the typed messages, whose static Send fills one shared object per class and posts a
 * pointer to it under that class's key. Listeners take the pointer out of the std::any with the
 * exact pointer type. Since the object is reused, a kept pointer shows the values of the latest
 * post, not those of the post that delivered it. The tests pin down this sharing, the resetting of
 * fields between the two item forms, and the effect of nested posts.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "game/launch/Message.h"
#include "game/launch/MsgItemUpdate.h"
#include "game/launch/MsgMapLocal.h"
#include "game/launch/MsgScoreUpdate.h"
#include "game/launch/MsgTriggerRed.h"

namespace {

class MsgBaseTest : public ::testing::Test {
protected:
    ~MsgBaseTest() override { Message::RemoveAllListeners(); }
};

TEST_F(MsgBaseTest, EveryPostOfAClassReusesOneObject) {
    std::vector<MsgItemUpdate*> received;
    int firstAddValueSeenAtPost = 0;
    Message::AddListener(MsgType::ITEM_CHANGE, MessageListener([&](const std::any& p) {
                             auto* msg = std::any_cast<MsgItemUpdate*>(p);
                             // Copied out during the first post, because by the time the checks
                             // run the second post has overwritten the 5 with -1.
                             if (received.empty()) firstAddValueSeenAtPost = msg->addValue;
                             received.push_back(msg);
                         }));

    MsgItemUpdate::Send(5, 100, ItemType::Coin, true);
    MsgItemUpdate::Send(-1, 5, ItemType::VIT, false);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(received[0], &MsgItemUpdate::inst());
    EXPECT_EQ(firstAddValueSeenAtPost, 5);
    // The listener that kept the first post's object now sees the second post's values.
    EXPECT_EQ(received[0]->addValue, -1);
    EXPECT_EQ(received[0]->oldValue, 5);
    EXPECT_EQ(received[0]->itemType, ItemType::VIT);
    EXPECT_FALSE(received[0]->isPopup);
}

TEST_F(MsgBaseTest, TheSeveralItemsFormResetsTheSingleItemFields) {
    MsgItemUpdate* seen = nullptr;
    Message::AddListener(MsgType::ITEM_CHANGE, MessageListener([&](const std::any& p) {
                             seen = std::any_cast<MsgItemUpdate*>(p);
                         }));
    // Fills the single-item fields with values other than the defaults, so the zeros and NONE
    // expected below can only come from the next Send.
    MsgItemUpdate::Send(7, 3, ItemType::BG, false);
    MsgItemUpdate::Send({{ItemType::Coin, 50.0f, 10.0f}, {ItemType::RedPack, 0.3f, 0.0f}}, true);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->addValue, 0);
    EXPECT_EQ(seen->oldValue, 0);
    EXPECT_EQ(seen->itemType, ItemType::NONE);
    EXPECT_TRUE(seen->isPopup);
    ASSERT_EQ(seen->items.size(), 2u);
    EXPECT_EQ(seen->items[1].itemType, ItemType::RedPack);
    EXPECT_FLOAT_EQ(seen->items[1].addValue, 0.3f);

    // The reset works the other way too: the single-item form must empty the list, or a listener
    // would handle the two old items again.
    MsgItemUpdate::Send(1, 2, ItemType::Coin, true);
    EXPECT_TRUE(seen->items.empty());
}

TEST_F(MsgBaseTest, AnInnerPostLeavesItsValuesForTheRestOfTheOuterPost) {
    std::vector<int> redTypesSeen;
    Message::AddListener(MsgType::ON_TRIGGER_RED, MessageListener([&](const std::any& p) {
                             auto* msg = std::any_cast<MsgTriggerRed*>(p);
                             redTypesSeen.push_back(msg->redType);
                             // Overwrites the shared object while the outer post is still running.
                             // The condition on type 1 keeps the inner post from posting again.
                             if (msg->redType == 1) MsgTriggerRed::Send(2, true);
                         }));
    Message::AddListener(MsgType::ON_TRIGGER_RED, MessageListener([&](const std::any& p) {
                             redTypesSeen.push_back(100 + std::any_cast<MsgTriggerRed*>(p)->redType);
                         }));
    // Trace: the first listener sees 1 and posts 2; inside that, the listeners record 2 and 102;
    // back in the outer post the second listener reads 2, not 1, and records 102 again.
    MsgTriggerRed::Send(1, false);
    EXPECT_EQ(redTypesSeen, (std::vector<int>{1, 2, 102, 102}));
    EXPECT_TRUE(MsgTriggerRed::inst().ignoreChance);
}

TEST_F(MsgBaseTest, EachClassPostsUnderItsKey) {
    std::vector<MsgType> keys;
    for (MsgType key : {MsgType::ShowScoreEffect, MsgType::MAP_LOCATE}) {
        // key is captured by value, since the loop variable is gone when the listener runs; keys
        // is captured by reference to collect the results.
        Message::AddListener(key, MessageListener([&keys, key](const std::any&) { keys.push_back(key); }));
    }
    MsgScoreUpdate::Send(30, engine::Color(1, 0, 0, 1), engine::Vector2(5, 6));
    MsgMapLocal::Send(12, true);
    EXPECT_EQ(keys, (std::vector<MsgType>{MsgType::ShowScoreEffect, MsgType::MAP_LOCATE}));
    EXPECT_EQ(MsgScoreUpdate::inst().addScore, 30);
    EXPECT_EQ(MsgScoreUpdate::inst().fromPos, engine::Vector2(5, 6));
    EXPECT_EQ(MsgMapLocal::inst().levelId, 12);
    EXPECT_TRUE(MsgMapLocal::inst().autoStart);
}

}  // namespace
