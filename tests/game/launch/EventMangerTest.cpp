/*
 * Checks the event hub that a scene carries as a component: handlers are registered under a name,
 * run by InvokeEvent and dropped by RemoveEvent. Each test loads a scene first, since Instance
 * throws without a hub. Handlers write to local counters or lists, which the test then compares
 * with the expected calls.
 */
#include "game/launch/EventManger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/support/EngineFixture.h"
#include "game/support/LogCapture.h"

namespace {

class EventMangerTest : public EngineFixture {
protected:
    EventMangerTest() {
        RegisterScene("SampleScene", [](engine::Scene& scene) {
            scene.CreateGameObject("EventManger")->AddComponent<EventManger>();
        });
        // A scene without a hub, used to show what happens between two hubs.
        RegisterScene("Bare", [](engine::Scene&) {});
    }
};

TEST_F(EventMangerTest, HandlersRunInOrderAndRemovalTakesTheLastOccurrence) {
    LoadScene("SampleScene");
    EventManger& hub = EventManger::Instance();
    std::vector<std::string> calls;
    Action<> gold([&] { calls.push_back("gold"); });
    Action<> label([&] { calls.push_back("label"); });
    hub.AddEvent("GoldChange", gold);
    hub.AddEvent("GoldChange", label);
    hub.AddEvent("GoldChange", gold);

    hub.InvokeEvent("GoldChange");
    EXPECT_EQ(calls, (std::vector<std::string>{"gold", "label", "gold"}));

    calls.clear();
    // With gold, label, gold registered, dropping the last gold leaves gold, label. Dropping the
    // first would leave label, gold, so the order checked below tells the two apart.
    hub.RemoveEvent("GoldChange", gold);
    hub.InvokeEvent("GoldChange");
    hub.InvokeEvent("goldchange");  // names compare exactly
    EXPECT_EQ(calls, (std::vector<std::string>{"gold", "label"}));
}

TEST_F(EventMangerTest, ANameWhoseOnlyHandlerWasRemovedDoesNothing) {
    LoadScene("SampleScene");
    EventManger& hub = EventManger::Instance();
    int calls = 0;
    Action<> right([&] { ++calls; });
    hub.AddEvent("MusicRight", right);
    hub.RemoveEvent("MusicRight", right);
    // An emptied name and a name never registered must behave alike: no call and no exception.
    hub.InvokeEvent("MusicRight");
    hub.InvokeEvent("NeverAdded");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(hub.HandlerCount("MusicRight"), 0);
}

TEST_F(EventMangerTest, AHubOfANewSceneStartsEmpty) {
    LoadScene("SampleScene");
    int calls = 0;
    EventManger* first = &EventManger::Instance();
    first->AddEvent("DayChange", Action<>([&] { ++calls; }));

    // Loading another scene takes the first hub away with its handlers, so the pointer `first` is
    // not used from here on.
    LoadScene("Bare");
    EXPECT_EQ(EventManger::TryInstance(), nullptr);
    EXPECT_THROW(EventManger::Instance(), std::logic_error);

    LoadScene("SampleScene");
    EventManger& second = EventManger::Instance();
    // The handler added to the first hub must not be reached through the second, although the
    // event name is the same.
    second.InvokeEvent("DayChange");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(second.HandlerCount("DayChange"), 0);
    EXPECT_EQ(&EventManger::Instance(), &second);
}

TEST_F(EventMangerTest, AFailingHandlerEndsThatInvocation) {
    LoadScene("SampleScene");
    // Capturing starts before the handler throws, so the error line can be counted.
    LogCapture logs;
    EventManger& hub = EventManger::Instance();
    int after = 0;
    hub.AddEvent("ShowTaskTips", Action<>([] { throw std::runtime_error("task panel missing"); }));
    hub.AddEvent("ShowTaskTips", Action<>([&] { ++after; }));
    EXPECT_NO_THROW(hub.InvokeEvent("ShowTaskTips"));
    // The second handler is registered after the throwing one, so zero shows that the exception
    // stopped the rest of the list as well as being caught.
    EXPECT_EQ(after, 0);
    ASSERT_EQ(logs.CountAt(engine::LogLevel::Error), 1);
    EXPECT_NE(logs.lines.back().find("task panel missing"), std::string::npos);
}

}  // namespace
