/*
 * Covers scene changes through SceneMgr and the loading overlay shown meanwhile. The first group
 * steps frame by frame to fix the order: overlay up, new scene active, then callback run and
 * overlay gone. The second group builds a SceneLoadingView by hand, drives its OnEnter and OnExit
 * directly and feeds it progress through Message. Tests that depend on time advance it themselves
 * with Frames, so nothing waits on a real clock.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/launch/SceneLoadingContext.h"
#include "game/launch/SceneLoadingView.h"
#include "game/launch/SceneMgr.h"
#include "game/launch/support/LaunchWorld.h"
#include "game/support/LogCapture.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LangProxy.h"

namespace {

class SceneMgrTest : public LaunchWorld {
protected:
    SceneMgrTest() {
        RegisterScene("Here", [](engine::Scene&) {});
        // Runs when the scene is built, so builds_ counts how often a load really constructed it.
        // The root object gives the tests something to look up by path.
        RegisterScene("There", [this](engine::Scene&) {
            ++builds_;
            engine::GameObject::Create("ThereRoot");
        });
        // A current scene has to exist first, as the tests compare against "Here" to tell that no
        // change has happened yet.
        LoadScene("Here");
        SceneMgr::Instance()->Initialize();
    }
    // Asks the UI manager for the overlay's entry by type, so it reports whether the view is open
    // there, not whether it is drawn.
    bool OverlayUp() {
        return UI::ContextManager::Instance().GetUIType(UI::UIType::SceneLoadingView) != nullptr;
    }

    int builds_ = 0;
};

TEST_F(SceneMgrTest, TheOverlayCoversTheLoadAndTheCallbackRunsOnceTheNewSceneIsActive) {
    int called = 0;
    bool activeWhenCalled = false;
    // The delay is not used: the load starts at once.
    SceneMgr::Instance()->LoadSceneAsync(
        "There", true,
        [&] {
            ++called;
            activeWhenCalled = SceneMgr::CurrentSceneName() == "There";
        },
        3.0f);
    // Checked before any frame has run: the overlay must already cover the old scene while the
    // load is pending.
    EXPECT_TRUE(OverlayUp());
    EXPECT_EQ(SceneMgr::CurrentSceneName(), "Here");

    Frames(1);  // one frame held back, then activated at the frame's end
    EXPECT_EQ(SceneMgr::CurrentSceneName(), "There");
    // Activation and callback fall in different frames. After the first frame the scene is new but
    // the callback has not run and the overlay is still up; the second frame settles both.
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(OverlayUp());
    Frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(activeWhenCalled);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Engine().Scenes().FindByPath("ThereRoot") == nullptr);
    // Extra frames show that the finished load is not handled again: one callback and one build in
    // total.
    Frames(5);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(builds_, 1);
    EXPECT_TRUE(Engine().Scenes().FindByPath("SceneMgr")) << "the loader survives the change it made";
}

TEST_F(SceneMgrTest, ABlockingLoadIsActiveBeforeItsCallback) {
    bool activeWhenCalled = false;
    SceneMgr::Instance()->LoadScene("There",
                                    [&] { activeWhenCalled = SceneMgr::CurrentSceneName() == "There"; });
    // No Frames call in between: scene change and callback are both complete when LoadScene
    // returns.
    EXPECT_TRUE(activeWhenCalled);
    EXPECT_EQ(builds_, 1);
}

TEST_F(SceneMgrTest, AnUnknownSceneLeavesNoOverlayAndCallsNothingBack) {
    LogCapture log;
    bool called = false;
    SceneMgr::Instance()->LoadSceneAsync("Nowhere", true, [&called] { called = true; });
    // More frames than the two a successful load takes, so a late callback or a leftover overlay
    // would have shown by now.
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(SceneMgr::CurrentSceneName(), "Here");
    EXPECT_GE(log.CountAt(engine::LogLevel::Error), 1);
}

// ---- the loading overlay -----------------------------------------------------------------------

engine::SpritePtr Box(int width, int height) {
    // Builds a sprite of an exact pixel size from SVG text, so the tests need no image file.
    // Value() is taken without a check, as the markup is fixed apart from the two sizes.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
                            "' height='" + std::to_string(height) +
                            "'><rect width='100%' height='100%' fill='#f80'/></svg>";
    return engine::Sprite::LoadBytes(std::vector<uint8_t>(svg.begin(), svg.end()), "box").Value();
}

class SceneLoadingViewTest : public LaunchWorld {
protected:
    SceneLoadingViewTest() {
        RegisterScene("Here", [](engine::Scene&) {});
        LoadScene("Here");
        EXPECT_TRUE(LoadTables());
        auto* root = engine::GameObject::Create("Loading");
        // Inactive while it is put together: a component on an active object would wake as soon as
        // it is added, before its widgets and pictures are assigned.
        root->SetActive(false);
        view_ = root->AddComponent<SceneLoadingView>();
        view_->hintIcon = engine::GameObject::Create("Icon", root)->AddComponent<engine::Image>();
        view_->hintTxt = engine::GameObject::Create("Hint", root)->AddComponent<engine::Text>();
        view_->process = engine::GameObject::Create("Bar", root)->AddComponent<engine::Image>();
        // Three different sizes, so the native size set by ShowHint also tells which picture was
        // used.
        view_->hintIcons = {Box(10, 10), Box(20, 30), Box(40, 50)};
        root->SetActive(true);  // wakes: the view initialises
    }
    SceneLoadingView* view_ = nullptr;
};

TEST_F(SceneLoadingViewTest, ItReadsTheLoadingTipsAndShowsAHintOfPictureAndText) {
    const std::vector<std::string> tips = LangProxy::Instance()->getTexts("LB_LOADING_TIPS");
    // Guards the resize to 2 and the use of tips[1] below; with fewer tips the text checks would
    // mean nothing.
    ASSERT_GE(tips.size(), 2u);
    EXPECT_EQ(view_->hintTexts, tips);

    // Three pictures, two texts: the third picture has no text.
    view_->hintTexts.resize(2);
    // Index 2 is valid for the pictures but past the end of the two texts. The picture is still
    // shown, and the text becomes empty rather than keeping an old one or reading out of range.
    view_->ShowHint(2);
    EXPECT_EQ(view_->hintIcon->sprite, view_->hintIcons[2]);
    EXPECT_EQ(view_->hintIcon->GetRectTransform().sizeDelta, (engine::Vector2{40.0f, 50.0f}))
        << "native size";
    EXPECT_EQ(view_->hintTxt->GetText(), "");
    view_->ShowHint(1);
    EXPECT_EQ(view_->hintIcon->sprite, view_->hintIcons[1]);
    EXPECT_EQ(view_->hintTxt->GetText(), tips[1]);

    // The draw covers every picture.
    engine::Random::InitState(7);
    std::vector<bool> seen(3, false);
    // The generator is seeded just above, so these 60 draws are the same on every run and the
    // check cannot fail by chance.
    for (int i = 0; i < 60; ++i) {
        view_->RandomHint();
        for (size_t k = 0; k < 3; ++k)
            seen[k] = seen[k] || view_->hintIcon->sprite == view_->hintIcons[k];
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
}

TEST_F(SceneLoadingViewTest, WhileOpenItShowsTheProgressPosted) {
    auto context = std::make_shared<SceneLoadingContext>();
    // Called directly, without the UI manager. Entering is what subscribes the view to
    // LOADING_PROCESS, so the posts below reach it only after this.
    view_->OnEnter(context);
    EXPECT_EQ(view_->process->FillAmount(), 0.0f) << "opens at 0";
    Message::Send(MsgType::LOADING_PROCESS, std::any(0.4f));
    EXPECT_FLOAT_EQ(view_->process->FillAmount(), 0.4f);
    // A string payload must be ignored: the bar stays at 0.4 instead of jumping to 0.9 or falling
    // back to 0.
    Message::Send(MsgType::LOADING_PROCESS, std::any(std::string("0.9")));  // not a progress
    EXPECT_FLOAT_EQ(view_->process->FillAmount(), 0.4f);

    // Must undo the subscription made on entering. The 0.8 posted afterwards leaves the bar at
    // 0.4, and the listener count of 0 shows the entry is gone, not merely ignored.
    view_->OnExit(context);
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
    Message::Send(MsgType::LOADING_PROCESS, std::any(0.8f));
    EXPECT_FLOAT_EQ(view_->process->FillAmount(), 0.4f) << "no longer listening";
    EXPECT_EQ(Message::ListenerCount(MsgType::LOADING_PROCESS), 0);
}

}  // namespace
