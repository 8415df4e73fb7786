/*
 * Checks the message table behind Message: how keys are told apart, how listeners are matched for
 * removal, and what a post does when listeners change the list, post again or throw. Listeners
 * write into objects local to the test, and since Send runs them before it returns, the results
 * can be read on the next line. The table is static and outlives a test, so both fixtures empty it
 * in their destructors. The last test runs a real engine, because it needs a component that is
 * actually freed.
 */
#include "game/launch/Message.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/config/ItemType.h"
#include "game/launch/MsgType.h"
#include "game/server/OPERATION.h"
#include "game/support/EngineFixture.h"
#include "game/support/LogCapture.h"

namespace {

// Records which listener ran, in order, with the payload it saw.
struct Recorder {
    // One entry per call, such as "a=none", so a single comparison covers the order, the number of
    // calls and the payloads.
    std::vector<std::string> calls;

    // The returned listener holds a pointer to this Recorder, so the Recorder must stay alive and
    // in place for as long as posts can reach it. Two calls with the same name give two listeners
    // that do not match each other on removal.
    MessageListener Named(const std::string& name) {
        return MessageListener([this, name](const std::any& payload) {
            std::string seen = name;
            // The pointer form of any_cast gives null on another type instead of throwing, so a
            // string payload leaves just the name, neither "=value" nor "=none".
            if (const int* value = std::any_cast<int>(&payload)) seen += "=" + std::to_string(*value);
            if (!payload.has_value()) seen += "=none";
            calls.push_back(seen);
        });
    }
};

class MessageTest : public ::testing::Test {
protected:
    // Runs after the test body's locals are gone. Without it, listeners pointing at those locals
    // would still be called by a later test's post.
    ~MessageTest() override { Message::RemoveAllListeners(); }
};

TEST_F(MessageTest, KeysOfDifferentEnumerationsNeverMeet) {
    Recorder r;
    // The labels carry the numbers 20 and 9 twice, each time under two enumerations. Were the key
    // the bare number, one post would reach two listeners and the list below would hold extra
    // entries.
    Message::AddListener(MsgType::ITEM_CHANGE, r.Named("msg20"));
    Message::AddListener(static_cast<OPERATION>(20), r.Named("op20"));
    Message::AddListener(ItemType::RedPack, r.Named("item9"));
    Message::AddListener(MsgType::CLAIM_REWARD_SHOW, r.Named("msg9"));

    Message::Send(MsgType::ITEM_CHANGE, std::any(1));
    Message::Send(static_cast<OPERATION>(20), std::any(2));
    Message::Send(ItemType::RedPack, std::any(3));
    Message::Send(MsgType::CLAIM_REWARD_SHOW);
    Message::Send(OPERATION::BATTLE_INFOS);  // nobody listens: nothing happens

    EXPECT_EQ(r.calls, (std::vector<std::string>{"msg20=1", "op20=2", "item9=3", "msg9=none"}));
}

TEST_F(MessageTest, DuplicatesAreCalledTwiceAndRemovalTakesTheLastOccurrence) {
    Recorder r;
    // Kept in variables because removal needs a listener that compares equal to the added one.
    // Copies of a do; a new lambda with the same text does not.
    MessageListener a = r.Named("a");
    MessageListener b = r.Named("b");
    Message::AddListener(MsgType::APP_RESUME, a);
    Message::AddListener(MsgType::APP_RESUME, b);
    Message::AddListener(MsgType::APP_RESUME, a);

    Message::Send(MsgType::APP_RESUME);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a=none", "b=none", "a=none"}));

    r.calls.clear();
    // The list is a, b, a before this. Taking the first a would leave b, a, so the order checked
    // below tells which one was removed.
    Message::RemoveListener(MsgType::APP_RESUME, a);  // the second "a" goes
    Message::Send(MsgType::APP_RESUME);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a=none", "b=none"}));

    // A listener that was never added, or a copy made from a new lambda, changes nothing.
    Message::RemoveListener(MsgType::APP_RESUME, r.Named("a"));
    // Here the listener is a known one but the key is not its own, so the two listeners under
    // APP_RESUME stay.
    Message::RemoveListener(MsgType::GAME_RESTART, a);
    EXPECT_EQ(Message::ListenerCount(MsgType::APP_RESUME), 2);
}

TEST_F(MessageTest, RemovingTheOnlyListenerDropsTheKey) {
    Recorder r;
    MessageListener a = r.Named("a");
    Message::AddListener(MsgType::BACK_HOME, a);
    Message::RemoveListener(MsgType::BACK_HOME, a);
    EXPECT_EQ(Message::ListenerCount(MsgType::BACK_HOME), 0);
    // Had the listener been called, the string payload would have recorded a plain "a", so an
    // empty list shows that no call took place.
    Message::Send(MsgType::BACK_HOME, std::any(std::string("LaunchHome")));
    EXPECT_TRUE(r.calls.empty());
}

// An aggregate filled in member order, log first and name second. The log is shared, so calls on
// different objects land in one sequence.
struct Screen {
    std::vector<std::string>* log;
    void OnAnswer(const std::any&) { log->push_back(name + ".OnAnswer"); }
    void OnOther(const std::any&) { log->push_back(name + ".OnOther"); }
    std::string name;
};

TEST_F(MessageTest, MemberListenersAreIdentifiedByObjectAndMethod) {
    std::vector<std::string> log;
    Screen first{&log, "first"};
    Screen second{&log, "second"};
    // The braces build a MessageListener from an object and a method pointer. The three
    // registrations share either the object or the method pairwise, so comparing only one half of
    // the pair would remove the wrong entry.
    Message::AddListener(OPERATION::QUERY_REWARD, {&first, &Screen::OnAnswer});
    Message::AddListener(OPERATION::QUERY_REWARD, {&first, &Screen::OnOther});
    Message::AddListener(OPERATION::QUERY_REWARD, {&second, &Screen::OnAnswer});

    // A newly built listener is enough here, unlike with lambdas, because the same object and
    // method compare equal.
    Message::RemoveListener(OPERATION::QUERY_REWARD, {&first, &Screen::OnAnswer});
    Message::Send(OPERATION::QUERY_REWARD);
    EXPECT_EQ(log, (std::vector<std::string>{"first.OnOther", "second.OnAnswer"}));
}

// A one-shot answer listener: subscribes before the request and unsubscribes in its handler.
struct OneShot {
    int calls = 0;
    void OnAnswer(const std::any&) {
        ++calls;
        // Removes the entry that is being called at this moment, rebuilt from this and the method,
        // so no copy of the listener has to be stored.
        Message::RemoveListener(OPERATION::PERFORM_REDRAW, {this, &OneShot::OnAnswer});
    }
};

TEST_F(MessageTest, ChangesDuringAPostTakeEffectFromTheNextPost) {
    OneShot shot;
    Recorder r;
    // The one-shot stands first on purpose: it leaves the list before the second listener has had
    // its turn, and that one must still be reached.
    Message::AddListener(OPERATION::PERFORM_REDRAW, {&shot, &OneShot::OnAnswer});
    Message::AddListener(OPERATION::PERFORM_REDRAW, MessageListener([&](const std::any&) {
                             r.calls.push_back("after");
                             // Added during the post: not called by it.
                             Message::AddListener(OPERATION::PERFORM_REDRAW, r.Named("late"));
                         }));

    Message::Send(OPERATION::PERFORM_REDRAW);
    EXPECT_EQ(shot.calls, 1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"after"}));

    r.calls.clear();
    // The list is now "after", "late". "after" runs and adds another "late", which again waits, so
    // "late=none" shows up once and not twice.
    Message::Send(OPERATION::PERFORM_REDRAW);
    EXPECT_EQ(shot.calls, 1);  // removed itself during the first post
    EXPECT_EQ(r.calls, (std::vector<std::string>{"after", "late=none"}));
}

TEST_F(MessageTest, NestedPostsRunToTheirEndFirst) {
    std::vector<std::string> order;
    int depth = 0;
    Message::AddListener(MsgType::GAME_PLAY_STATE, MessageListener([&](const std::any& p) {
                             order.push_back("first:" + std::to_string(std::any_cast<int>(p)));
                             // True only in the very first call, when depth goes from 0 to 1.
                             // Without this guard the inner post would post again without end.
                             if (depth++ == 0) Message::Send(MsgType::GAME_PLAY_STATE, std::any(2));
                         }));
    Message::AddListener(MsgType::GAME_PLAY_STATE, MessageListener([&](const std::any& p) {
                             order.push_back("second:" + std::to_string(std::any_cast<int>(p)));
                         }));
    // Trace: first sees 1 and posts 2, which runs first and second completely, and only then does
    // the outer post go on to second with 1.
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(1));
    EXPECT_EQ(order, (std::vector<std::string>{"first:1", "first:2", "second:2", "second:1"}));
}

TEST_F(MessageTest, AFailingListenerEndsThatPostOnly) {
    LogCapture logs;
    Recorder r;
    Message::AddListener(MsgType::ON_GET_RED, r.Named("before"));
    Message::AddListener(MsgType::ON_GET_RED,
                         MessageListener([](const std::any&) { throw std::runtime_error("bad payload"); }));
    Message::AddListener(MsgType::ON_GET_RED, r.Named("after"));

    // The exception is caught inside Send, so the poster does not see it, and listeners behind the
    // failing one are not called in that post.
    EXPECT_NO_THROW(Message::Send(MsgType::ON_GET_RED, std::any(5)));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"before=5"}));
    // Stops the test if nothing was logged, since back() on an empty vector is undefined.
    ASSERT_EQ(logs.CountAt(engine::LogLevel::Error), 1);
    EXPECT_NE(logs.lines.back().find("bad payload"), std::string::npos);

    // The chain is intact for the next post; a wrong payload type is such a failure too.
    r.calls.clear();
    Message::AddListener(MsgType::ON_GET_RED,
                         MessageListener([](const std::any& p) { (void)std::any_cast<float>(p); }));
    Message::Send(MsgType::ON_GET_RED, std::any(6));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"before=6"}));
}

class Listener : public engine::Behaviour {
public:
    // Points to a counter owned by the test, so the count can still be read after the component is
    // freed. It must be set before the first post because OnResume does not check it.
    int* calls = nullptr;
    void OnResume(const std::any&) { ++*calls; }
};

class MessageEngineTest : public EngineFixture {
protected:
    ~MessageEngineTest() override { Message::RemoveAllListeners(); }
};

TEST_F(MessageEngineTest, AComponentThatForgotToUnsubscribeIsSkippedOnceFreed) {
    RegisterScene("Home", [](engine::Scene&) {});
    LoadScene("Home");
    int calls = 0;
    engine::GameObject* object = engine::GameObject::Create("Listener");
    auto* listener = object->AddComponent<Listener>();
    listener->calls = &calls;
    Message::AddListener(MsgType::APP_RESUME, {listener, &Listener::OnResume});
    Message::Send(MsgType::APP_RESUME);
    EXPECT_EQ(calls, 1);

    // Only marks the object; the listener is deliberately left registered. The frame below does
    // the freeing, and the next post must then pass over the entry instead of calling into a dead
    // component.
    engine::Destroy(object);
    Engine().RunFrame();  // freed at the end of the frame
    Message::Send(MsgType::APP_RESUME);
    EXPECT_EQ(calls, 1);
}

}  // namespace
