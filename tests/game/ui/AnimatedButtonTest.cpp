// The ad-gated button: taps as a player makes them, with the desktop ad plug-in stand-ins behind
// the ad policy ("instant" answers every ad at once and rewards; "overlay" shows a simulated ad
// that can be closed early).
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdTool.h"
#include "game/ads/desktop/AdPluginSetup.h"
#include "game/ads/desktop/OverlayAdCanvas.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/support/ViewWorld.h"

namespace {

using UI::AdButtonType;
using UI::AnimatedButton;

// AdTool and the ad plug-in outlive a single test. AdTool is therefore reset on both sides, and
// the destructor puts the Instant plug-in back after tests that chose another mode.
class AnimatedButtonTest : public ::testing::Test {
protected:
    AnimatedButtonTest() { AdTool::ResetInstance(); }
    ~AnimatedButtonTest() override {
        AdTool::ResetInstance();
        InstallAdPlugin(platform::AdsMode::Instant);
    }

    // Builds a canvas with one button whose click handler counts in clicks_, then runs frames
    // before handing it out. The plain-press tests pass needAd false, so their ad kind plays no
    // part in what they expect.
    AnimatedButton* MakeButton(bool needAd, AdButtonType kind) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object = canvas->CreateChild("DoubleGold");
        object->rectTransform.sizeDelta = {400, 200};
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<AnimatedButton>();
        button->needAd = needAd;
        button->广告类型 = kind;
        button->source = "DoubleGold";
        button->onClick().AddListener([this] { ++clicks_; });
        world_.Frames();
        return button;
    }
    void Tap(AnimatedButton* button) { ASSERT_TRUE(world_.Tap(&button->GetGameObject())); }
    // The outcome of the wait is not asserted here; a test that depends on the video can check
    // again, as the overlay test does.
    void LoadVideo() {
        AdTool::inst().RequestReward("test");
        world_.RunUntil([] { return AdTool::inst().IsRewardAvaiable(false); });
    }

    ViewWorld world_;
    int clicks_ = 0;
};

TEST_F(AnimatedButtonTest, APlainPressRunsTheHandlersAfterATenthOfASecond) {
    AnimatedButton* button = MakeButton(false, AdButtonType::插屏);
    Tap(button);
    // The two waits bracket the delay: no click at 0.05 s, one click by 0.15 s.
    world_.RunSeconds(0.05);
    EXPECT_EQ(clicks_, 0);
    world_.RunSeconds(0.1);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(AnimatedButtonTest, TwoTapsHalfASecondApartRunTheHandlersOnceAndALaterTapAgain) {
    AnimatedButton* button = MakeButton(false, AdButtonType::插屏);
    // Taps fall at about 0, 0.3 and 0.6 s. The second is swallowed by the block the first began.
    // The third counts, which also shows that a swallowed tap does not prolong the block: it comes
    // just 0.3 s after the second.
    Tap(button);
    world_.RunSeconds(0.3);
    Tap(button);
    world_.RunSeconds(0.3);
    EXPECT_EQ(clicks_, 1);
    Tap(button);
    world_.RunSeconds(0.2);
    EXPECT_EQ(clicks_, 2);
}

TEST_F(AnimatedButtonTest, ANonPrimaryButtonOrANonInteractableButtonDoesNothing) {
    AnimatedButton* button = MakeButton(false, AdButtonType::插屏);
    engine::PointerEventData right;
    right.button = engine::PointerButton::Right;
    // The handler is called directly, without a hit test. The right click comes while the button
    // is still interactable, so each of the two refusals has a single cause. blockInput staying
    // false shows that neither click began a press.
    button->OnPointerClick(right);
    button->interactable = false;
    engine::PointerEventData left;
    button->OnPointerClick(left);
    world_.RunSeconds(0.3);
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(button->blockInput);
}

TEST_F(AnimatedButtonTest, AnInterstitialButtonRunsItsHandlersWhenThePlacementIsOver) {
    // A new player gets no interstitial: the placement is over at once.
    AnimatedButton* button = MakeButton(true, AdButtonType::插屏);
    Tap(button);
    world_.RunSeconds(0.15);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(AnimatedButtonTest, ARewardedVideoRunsTheHandlersOnlyWhenItPaysOut) {
    InstallAdPlugin(platform::AdsMode::Instant);
    AnimatedButton* button = MakeButton(true, AdButtonType::激励视频);
    LoadVideo();
    Tap(button);
    world_.RunSeconds(0.3);
    EXPECT_EQ(clicks_, 1) << "watched to the end";

    // Nothing loaded: the loading tip, no handlers.
    InstallAdPlugin(platform::AdsMode::NoFill);
    // Lets the block from the first tap run out. Otherwise the next tap could be ignored for that
    // reason, and an unchanged count would say nothing about the missing video.
    world_.RunSeconds(0.6);
    Tap(button);
    world_.RunSeconds(0.3);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(AnimatedButtonTest, AVideoClosedEarlyDoesNotRunTheHandlers) {
    InstallAdPlugin(platform::AdsMode::Overlay);
    AnimatedButton* button = MakeButton(true, AdButtonType::激励视频);
    LoadVideo();
    ASSERT_TRUE(AdTool::inst().IsRewardAvaiable(false));
    Tap(button);
    world_.RunSeconds(0.3);
    engine::GameObject* close = engine::Engine::Current().Scenes().FindByPath(OverlayAdCanvas::OBJECT_NAME);
    ASSERT_NE(close, nullptr);
    engine::GameObject* closeButton = nullptr;
    // The close button may sit at any depth below the overlay, so the search recurses;
    // std::function lets the lambda call itself by name.
    std::function<void(engine::GameObject&)> find = [&](engine::GameObject& o) {
        if (o.Name() == OverlayAdCanvas::CLOSE_BUTTON_NAME) closeButton = &o;
        for (const auto& child : o.Children())
            find(*child);
    };
    find(*close);
    ASSERT_NE(closeButton, nullptr);
    world_.RunSeconds(1.0);
    ASSERT_TRUE(world_.Tap(closeButton));
    world_.RunSeconds(0.5);
    EXPECT_EQ(clicks_, 0);
    // Shows that the ad has really ended, so the zero count is not just an ad that is still open.
    EXPECT_FALSE(AdTool::inst().IsShowing());
}

TEST_F(AnimatedButtonTest, ReEnablingTheButtonStopsAPendingPressAndUnblocksIt) {
    AnimatedButton* button = MakeButton(false, AdButtonType::插屏);
    Tap(button);
    // The block is set by the tap itself, before the delayed handlers run. Switching the object
    // off and on must clear both the block and the waiting press; the 0.3 s that follow are longer
    // than the delay, so a surviving press would show up as a click.
    EXPECT_TRUE(button->blockInput);
    button->GetGameObject().SetActive(false);
    button->GetGameObject().SetActive(true);
    EXPECT_FALSE(button->blockInput);
    world_.RunSeconds(0.3);
    EXPECT_EQ(clicks_, 0) << "the press was cut short";
}

}  // namespace
