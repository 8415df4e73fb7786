// The framework home screen with its real template: the red-packet button on entry, the buttons
// that open settings and help, and the start with the rating prompt in front of it.
#include "game/launch/HomeView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/analytics/RateModel.h"
#include "game/config/TGameData.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/launch/SceneMgr.h"
#include "game/launch/ViewOpener.h"
#include "game/rewards/RedPackageButton.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyUserData.h"
#include "game/ui/ContextManager.h"
#include "game/ui/UIType.h"
#include "game/ui/support/ViewWorld.h"
#include "platform/Services.h"
#include "platform/device/DesktopStorePage.h"

namespace {

using UI::UIType;

// Opens the framework home screen and checks its red-packet button and what its buttons open. The
// fixture loads the configuration tables first; OpenHome then opens the view by name and lets half
// a second pass before a test looks at it or taps. Find and Stack read the result back from the
// open views. The test of the start button stands outside the fixture because each of its cases
// needs a world of its own.
class HomeViewTest : public ::testing::Test {
protected:
    HomeViewTest() { world_.Config().LoadTables(); }

    void OpenHome() {
        ASSERT_EQ(game::OpenViewByName("HomeView", {}), "");
        world_.RunSeconds(0.5);
    }
    // Gives null both when no view of that type is found and when the view has no object at that
    // path, so a test that dereferences the result asserts on it first.
    engine::GameObject* Find(const UIType& type, const std::string& path) {
        engine::GameObject* view = world_.View(type);
        return view ? view->Find(path) : nullptr;
    }
    // The names keep the order of Contexts(), with HomeView ahead of a view opened over it.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const UI::ContextPtr& c : UI::ContextManager::Instance().Contexts())
            names.push_back(c->ViewType.Name);
        return names;
    }
    ViewWorld world_;
};

TEST_F(HomeViewTest, EnteringShowsAStillRedPacketButtonOnlyWhileRedPacketsWork) {
    for (bool working : {true, false}) {
        SCOPED_TRACE(working ? "working" : "tutorial not finished");
        BlockManager::inst().Init(true);
        TGameData::SetHasFinishTutorial(working);
        // Set before the screen opens, so that reading false afterwards proves that entering the
        // home screen cleared it.
        MonkeyUserData::Instance().hasUnopenReward = true;
        OpenHome();
        engine::GameObject* button = Find(UIType::HomeView, "RedBtn");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->ActiveSelf(), working);
        SpriteManager* sprites = SpriteManager::GetSingleton();
        // One comparison covers both passes: the sprite manager must hold this very button when
        // red packets work, and must not hold it otherwise.
        EXPECT_EQ(sprites->RedPacketButtonObject() == button, working);
        if (working) {
            EXPECT_FALSE(MonkeyUserData::Instance().hasUnopenReward) << "the player is back home";
            EXPECT_FALSE(button->GetComponent<RedPackageButton>()->IsCanOpen());
        }
        // Both passes run in the same world_, so the first pass's views are popped and the sprite
        // manager is told before HomeView is opened again.
        UI::ContextManager::Instance().PopAll({});
        sprites->OnRedPacketDestroyUi();
        world_.RunSeconds(0.5);
    }
}

TEST_F(HomeViewTest, SettingsAndHelpOpenOverTheHomeScreen) {
    OpenHome();
    ASSERT_TRUE(world_.Tap(Find(UIType::HomeView, "BtnSetting")));
    world_.RunSeconds(0.5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"HomeView", "SettingView"}));
    // Settings has to go before help is opened; otherwise the stack would hold three names, not
    // the two expected below.
    UI::ContextManager::Instance().Pop(UIType::SettingView, true);
    world_.RunSeconds(0.5);
    ASSERT_TRUE(world_.Tap(Find(UIType::HomeView, "BtnHelp")));
    world_.RunSeconds(0.5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"HomeView", "HelpView"}));
}

TEST(HomeViewStart, InvitesARatingFromTheThirdAppStartThenPlaysTheQuiz) {
    struct Case {
        int appStarts;
        bool invited;
    };
    // The two cases sit on either side of the threshold: the second app start goes straight on,
    // the third invites.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.appStarts);
        ViewWorld world;  // a fresh install each time
        world.Config().LoadTables();
        std::vector<std::string> opened;
        platform::DesktopStorePage page("https://store.test/details?id={0}",
                                        [&opened](const std::string& url) {
                                            // Recording the URL keeps the test from opening a real
                                            // page and lets it count the visits.
                                            opened.push_back(url);
                                            return true;
                                        });
        // Starts from a copy of the services in use, so only the store page is swapped. The scope
        // is declared after the page and the world, and so is destroyed before them.
        platform::Services services = platform::Services::Current();
        services.storePage = &page;
        platform::ScopedServices scope(services);
        std::vector<std::string> backHome;
        // The cast throws if the message carries anything but a std::string, so the payload's type
        // is checked along with its value.
        MessageListener onBackHome{
            [&backHome](const std::any& p) { backHome.push_back(std::any_cast<std::string>(p)); }};
        Message::AddListener(MsgType::BACK_HOME, onBackHome);
        // The count is put in place before the view opens and its start button is tapped.
        TGameData::Prefs().startAppCnt = c.appStarts;

        ASSERT_EQ(game::OpenViewByName("HomeView", {}), "");
        world.RunSeconds(0.5);
        ASSERT_TRUE(world.Tap(world.View(UIType::HomeView)->Find("BtnStart")));

        EXPECT_EQ(backHome, c.invited ? std::vector<std::string>{"LaunchHome"} : std::vector<std::string>{});
        EXPECT_EQ(opened.size(), c.invited ? 1u : 0u);
        EXPECT_EQ(RateModel::inst().IsUnlockRate(), !c.invited) << "an invitation locks the next one";
        EXPECT_EQ(RateModel::inst().LastRateTime() != 0, c.invited);
        // Collects the "source" of each matching event. Comparing whole vectors also catches an
        // event sent twice: after three starts rate must be exactly one "LaunchHome", and start is
        // one "HomeStart" in both cases.
        std::vector<std::string> rate, start;
        for (const auto& track : world.Tracks()) {
            for (const auto& [k, v] : track.params) {
                if (k != "source") continue;
                if (track.id == "GotoRate") rate.push_back(v);
                if (track.id == "GameStart") start.push_back(v);
            }
        }
        EXPECT_EQ(rate, c.invited ? std::vector<std::string>{"LaunchHome"} : std::vector<std::string>{});
        EXPECT_EQ(start, std::vector<std::string>{"HomeStart"});
        EXPECT_TRUE(world.RunUntil([] { return SceneMgr::CurrentSceneName() == "SampleScene"; }))
            << "the game is played in the quiz scene";
        // The listener refers to this pass's backHome, so it is removed before that vector goes
        // out of scope.
        Message::RemoveListener(MsgType::BACK_HOME, onBackHome);
    }
}

}  // namespace
