/*
 * Tests the UI event channel and its platform counterpart, which call handlers by event id and
 * pass them a pooled event record. A dispatch takes a free record, fills in id and parameters,
 * runs the handlers, then clears the id and the in-use mark, even if a handler throws. Handlers
 * therefore may use the record only during the call and must copy what they want to keep. Both
 * managers are process-wide, so the tests destroy them before and after use.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/launch/EventManager.h"
#include "game/launch/HUIEventManager.h"
#include "game/support/LogCapture.h"

namespace {

class UIEventChannelTest : public ::testing::Test {
protected:
    // Destroying first gives the test an empty pool and empty slots; the next Channel() call then
    // makes a new manager.
    UIEventChannelTest() { EventManager::Destroy(); }
    ~UIEventChannelTest() override { EventManager::Destroy(); }
    EventManager& Channel() { return EventManager::Instance(); }
};

TEST_F(UIEventChannelTest, AHandlerIsRegisteredOnceAndASlotNeverEmptiesAgain) {
    int calls = 0;
    // Kept in a variable because both the duplicate check and the removal need the same handler
    // again.
    OnUIEventHandler handler([&](UIEvent&) { ++calls; });
    EXPECT_FALSE(Channel().HasUIEventListener(EventID::UI_UPDATE_CUTOUT));

    Channel().AddUIEventListener(EventID::UI_UPDATE_CUTOUT, handler);
    // The second registration is ignored, so one dispatch gives 1 call. This differs from Message,
    // where a duplicate is called twice.
    Channel().AddUIEventListener(EventID::UI_UPDATE_CUTOUT, handler);
    Channel().DispatchUIEvent(EventID::UI_UPDATE_CUTOUT);
    EXPECT_EQ(calls, 1);

    Channel().RemoveUIEventListener(EventID::UI_UPDATE_CUTOUT, handler);
    Channel().DispatchUIEvent(EventID::UI_UPDATE_CUTOUT);
    EXPECT_EQ(calls, 1);
    // Still true although no handler is left: once used, a slot counts as having a listener. Do
    // not rely on this call to learn whether someone will be reached.
    EXPECT_TRUE(Channel().HasUIEventListener(EventID::UI_UPDATE_CUTOUT));
    EXPECT_FALSE(Channel().HasUIEventListener(EventID::UI_Game_Reset));
    // MAX_Tag lies outside the slots. Asking about it gives false, while adding a handler for it
    // throws, as the last channel test shows.
    EXPECT_FALSE(Channel().HasUIEventListener(EventID::MAX_Tag));
}

TEST_F(UIEventChannelTest, ParametersAreCopiedAndTheRecordIsReleased) {
    UIEvent* seen = nullptr;
    EventParams seenParams;
    bool inUseDuringDispatch = false;
    Channel().AddUIEventListener(EventID::TASK_NEW_REWARD, OnUIEventHandler([&](UIEvent& e) {
                                     // The address is kept to inspect the pool record afterwards,
                                     // whereas the parameters are copied, as they would have to be
                                     // in real use.
                                     seen = &e;
                                     seenParams = e.m_eventParams;
                                     inUseDuringDispatch = e.m_inUse;
                                 }));
    EventParams params;
    params.int_param1 = 7;
    params.str_param1 = "任务";
    params.dateTime_param1 = DateTime(2020, 8, 14);
    Channel().DispatchUIEvent(EventID::TASK_NEW_REWARD, params);

    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(inUseDuringDispatch);
    EXPECT_EQ(seenParams.int_param1, 7);
    EXPECT_EQ(seenParams.str_param1, "任务");
    EXPECT_EQ(seenParams.dateTime_param1, DateTime(2020, 8, 14));
    EXPECT_FALSE(seen->m_inUse);
    EXPECT_EQ(seen->m_eventID, EventID::None);
    EXPECT_EQ(seen->m_eventParams.int_param1, 7);  // the parameters stay
    // The only record in the pool is free again, so asking for one returns the same address
    // instead of growing the pool.
    EXPECT_EQ(&Channel().GetUIEvent(), seen);      // and the record is free for the next dispatch
}

TEST_F(UIEventChannelTest, AFailingHandlerIsLoggedAndTheRecordStillReleased) {
    LogCapture logs;
    int later = 0;
    Channel().AddUIEventListener(EventID::UI_UPDATE_CUTOUT, OnUIEventHandler([](UIEvent&) {
                                     throw std::runtime_error("no notch view");
                                 }));
    Channel().AddUIEventListener(EventID::UI_UPDATE_CUTOUT, OnUIEventHandler([&](UIEvent&) { ++later; }));

    // Takes the record by hand and sets its id, so the test holds a reference to look at after the
    // failure.
    UIEvent& record = Channel().GetUIEvent();
    record.m_eventID = EventID::UI_UPDATE_CUTOUT;
    EXPECT_NO_THROW(Channel().DispatchUIEvent(record));

    // The handlers run in the order they were added, and the first one's exception ends this
    // dispatch before the second is reached.
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(record.m_inUse);
    EXPECT_EQ(record.m_eventID, EventID::None);
    ASSERT_EQ(logs.lines.size(), 1u);
    // The log line is made of a fixed prefix, the name of the event, four spaces and the
    // exception's text. The name must be read before the record's id is reset to None.
    EXPECT_EQ(logs.lines[0], "dispatchUIEvent failure:UI_UPDATE_CUTOUT    no notch view");
}

TEST_F(UIEventChannelTest, NestedDispatchesTakeSeparateRecordsFromAPoolThatOnlyGrows) {
    std::vector<EventID> order;
    Channel().AddUIEventListener(EventID::UI_Game_Hint, OnUIEventHandler([&](UIEvent& e) {
                                     order.push_back(e.m_eventID);
                                     // The outer record is still marked in use, so this dispatch
                                     // has to take another one. Sharing it would change the id the
                                     // handler reads on the next line.
                                     Channel().DispatchUIEvent(EventID::UI_Game_Skip);
                                     order.push_back(e.m_eventID);  // the outer record is untouched
                                 }));
    Channel().AddUIEventListener(EventID::UI_Game_Skip,
                                 OnUIEventHandler([&](UIEvent& e) { order.push_back(e.m_eventID); }));
    Channel().DispatchUIEvent(EventID::UI_Game_Hint);
    Channel().DispatchUIEvent(EventID::UI_Game_Hint);
    EXPECT_EQ(order,
              (std::vector<EventID>{EventID::UI_Game_Hint, EventID::UI_Game_Skip, EventID::UI_Game_Hint,
                                    EventID::UI_Game_Hint, EventID::UI_Game_Skip, EventID::UI_Game_Hint}));
    // The pool grows to the deepest nesting, not to the number of dispatches: four dispatches ran,
    // at most two at once, so there are 2 records.
    EXPECT_EQ(Channel().PoolSize(), 2u);
}

TEST_F(UIEventChannelTest, TheThreeArgumentFormIsNotImplemented) {
    // This overload takes untyped arguments and throws logic_error instead of silently registering
    // nothing.
    EXPECT_THROW(Channel().AddUIEventListener(EventID::UI_Game_Hint, std::any(), std::any()),
                 std::logic_error);
    EXPECT_THROW(Channel().AddUIEventListener(EventID::MAX_Tag, OnUIEventHandler([](UIEvent&) {})),
                 std::out_of_range);
}

TEST(HUIEventManagerTest, ThePlatformHubIsKeyedByItsOwnIds) {
    // A plain TEST without the fixture, so it has to destroy the hub itself, here and at the end.
    HUIEventManager::Destroy();
    int calls = 0;
    HUIEventManager::Instance().AddUIEventListener(enUIEventID::UI_UPDATE_CUTOUT,
                                                   OnHUIEventHandler([&](HUIEvent& e) {
                                                       EXPECT_EQ(e.m_eventID, enUIEventID::UI_UPDATE_CUTOUT);
                                                       ++calls;
                                                   }));
    HUIEventManager::Instance().DispatchUIEvent(enUIEventID::UI_UPDATE_CUTOUT);
    // Sends the number that the other enumeration gives to the same name. If the two numbers were
    // equal, the handler would run again and calls would be 2.
    HUIEventManager::Instance().DispatchUIEvent(
        static_cast<enUIEventID>(static_cast<int>(EventID::UI_UPDATE_CUTOUT)));
    EXPECT_EQ(calls, 1);
    // Pins the platform id's number, so inserting an entry ahead of it in the enumeration is
    // noticed here.
    EXPECT_EQ(static_cast<int>(enUIEventID::UI_UPDATE_CUTOUT), 31);
    HUIEventManager::Destroy();
}

}  // namespace
