// The red-packet manager's switch, login start, events and balance text.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/config/TGameData.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BlockManager.h"
#include "game/server/support/ClientWorld.h"

namespace {

// Checks the red-packet manager from outside: when it counts as working, when it starts a login,
// which analytics events it sends and where the balance text goes. The client world records
// requests and events, so the tests act on the SpriteManager singleton or its static methods and
// then read those records. TextButton stands in for the button in the last test and keeps the last
// text it was given.
class TextButton : public engine::Behaviour, public IRedPackageButton {
public:
    void SetText(const std::string& text) override { shown = text; }
    std::string shown;
};

class SpriteManagerTest : public ClientWorld {
protected:
    SpriteManager& Sprites() { return *SpriteManager::GetSingleton(); }
};

TEST_F(SpriteManagerTest, WorksOnlyWithTheClientOnAndTheTutorialDone) {
    struct Case {
        bool enable, tutorial, working;
    };
    // All four combinations are tried; the manager works just when both switches are on.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                          Case{false, false, false}}) {
        BlockManager::inst().Init(c.enable);
        TGameData::SetHasFinishTutorial(c.tutorial);
        EXPECT_EQ(SpriteManager::IsRedPacketWorking(), c.working) << c.enable << c.tutorial;
    }
}

TEST_F(SpriteManagerTest, InitStartsTheLoginUntilLoggedIn) {
    EnableClient();
    Sprites().Init();
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u);
    // The request list keeps growing within a test, so a count still at 1 after the second Init
    // means that no new login was sent.
    BlockManager::inst().isLogin = true;
    Sprites().Init();
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u);
}

TEST_F(SpriteManagerTest, EventsCarryTheirParametersInOrder) {
    // RED_INIT reports the amount passed to it as storage, 12.34, while RED_SAVE_FINISH takes
    // storage from the user data, which is why this is set to 1234 first.
    BlockManager::inst().UserData().totalCash = 1234;
    SpriteManager::SendRedInitEvent(12.34f);
    SpriteManager::SendRedSaveFinishEvent(0.88f, "OPEN_RED", "success");
    SpriteManager::SendRedRedrawSendEvent("ClickRedraw");
    ASSERT_EQ(analytics_.events.size(), 3u);
    EXPECT_EQ(analytics_.events[0].id, "RED_INIT");
    EXPECT_EQ(analytics_.events[0].params, (platform::AnalyticsParams{{"storage", "12.34"}}));
    EXPECT_EQ(analytics_.events[1].id, "RED_SAVE_FINISH");
    EXPECT_EQ(analytics_.events[1].params,
              (platform::AnalyticsParams{
                  {"msg", "success"}, {"reward", "0.88"}, {"storage", "1234"}, {"source", "OPEN_RED"}}));
    EXPECT_EQ(analytics_.events[2].params, (platform::AnalyticsParams{{"source", "ClickRedraw"}}));
}

TEST_F(SpriteManagerTest, BalanceTextReachesTheAttachedButtonOnly) {
    Sprites().OnRedPacketRefreshAmount("1.00元");  // no button: nothing to do
    engine::GameObject* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<TextButton>();
    Sprites().AttachRedPacketButton(button);
    Sprites().OnRedPacketRefreshAmount("2.50元");
    EXPECT_EQ(button->shown, "2.50元");

    engine::Destroy(object);
    // The destruction takes effect in this frame, and the manager must then stop counting the
    // button as attached.
    Frames();
    EXPECT_FALSE(Sprites().HasRedPacketButton());
    Sprites().OnRedPacketRefreshAmount("3.00元");  // the destroyed button is not reached

    engine::GameObject* plain = engine::GameObject::Create("NotAButton");
    // Attaching accepts a plain Behaviour, but one that does not implement IRedPackageButton
    // leaves the manager without a button.
    Sprites().AttachRedPacketButton(plain->AddComponent<engine::Behaviour>());
    EXPECT_FALSE(Sprites().HasRedPacketButton());
}

}  // namespace
