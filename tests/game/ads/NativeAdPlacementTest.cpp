// Native-ad placement: the shared canvas "Prefabs/NativeAd", the holders' layout on screens of
// several sizes, the rectangles handed to the plug-in, and the slots' placeholder and retry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTestSupport.h"
#include "game/ui/SafeArea.h"

namespace ads_test {
namespace {

class NativeAdPlacementTest : public AdsFixture {
protected:
    NativeAdPlacementTest() { Tool().isAdUnlock = true; }

    // A missing object counts as not shown, so a false result alone does not prove that the object
    // exists.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.Get() && object.Get()->ActiveSelf();
    }
};

TEST_F(NativeAdPlacementTest, SharedCanvasHoldsOneHolderPerKindAboveEveryView) {
    UGUINativeAdRoot* root = UGUINativeAdRoot::inst();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->adDic.size(), 2u);
    // Asking to create a kind that is already there returns the existing holder, and None yields
    // null instead of a third entry.
    EXPECT_EQ(UGUINativeAdRoot::Create(nullptr, nullptr, NativeAdType::Banner),
              UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner));
    EXPECT_EQ(UGUINativeAdRoot::Create(nullptr, nullptr, NativeAdType::None), nullptr);
    auto* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingLayerName, "ForwardUI");
    EXPECT_EQ(canvas->sortingOrder, 30000);
    EXPECT_TRUE(canvas->overrideSorting);
    LoadScene("AdTest");  // a scene change keeps the canvas
    EXPECT_EQ(UGUINativeAdRoot::inst(), root);
}

// One screen size with the scale expected of each holder, both relative to a 1080 x 1920
// reference.
struct ScaleCase {
    int width;
    int height;
    float bannerX, bannerY;
    float cardX, cardY;
};

// The banner stretches on each axis separately: 1536 / 1080 = 1.4222 across and 2048 / 1920 =
// 1.0667 down. The card must have equal factors on both axes in every case.
TEST_F(NativeAdPlacementTest, HoldersScaleFromTheReferenceScreen) {
    const ScaleCase cases[] = {
        {1080, 1920, 1.0f, 1.0f, 1.0f, 1.0f},
        {540, 960, 0.5f, 0.5f, 0.5f, 0.5f},
        {1536, 2048, 1.4222f, 1.0667f, 0.9375f, 0.9375f},  // tablet-like: the card keeps its shape
    };
    for (const ScaleCase& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        // The root is rebuilt after each size change, so that the holders fetched below are laid
        // out for the new screen.
        UGUINativeAdRoot::ResetInstance();
        UGUINativeAdUI* banner = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
        UGUINativeAdUI* card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
        ASSERT_TRUE(banner && card);
        EXPECT_NEAR(banner->scale.x, c.bannerX, 1e-4f) << c.width;
        EXPECT_NEAR(banner->scale.y, c.bannerY, 1e-4f) << c.width;
        EXPECT_NEAR(card->scale.x, c.cardX, 1e-4f) << c.width;
        EXPECT_NEAR(card->scale.y, c.cardY, 1e-4f) << c.width;
        // The height stays in reference units on every screen, while rootSize is already scaled:
        // 1080 * 1.4222 is about 1536, the full screen width. The wider tolerance on rootSize
        // absorbs the four-digit rounding of the table.
        EXPECT_FLOAT_EQ(banner->height, 240.0f);
        EXPECT_NEAR(banner->rootSize.x, 1080.0f * c.bannerX, 0.1f);
        EXPECT_NEAR(banner->GetRectTransform().localScale.x, c.bannerX, 1e-4f);
    }
}

// On the reference screen the banner ends at 1680 + 240 = 1920, the bottom edge, and the card
// leaves 60 on either side of its 960. At half size every number halves, for example 1680 to 840.
TEST_F(NativeAdPlacementTest, ScreenRectanglesCountFromTheTopLeft) {
    UGUINativeAdUI* banner = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
    UGUINativeAdUI* card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
    ASSERT_TRUE(banner && card);
    // The banner's root has its pivot at the top-left corner; the card's at its centre.
    EXPECT_EQ(AdManager::ScreenRectOf(*banner), (AdRect{0.0f, 1680.0f, 1080.0f, 240.0f}));
    EXPECT_EQ(AdManager::ScreenRectOf(*card), (AdRect{60.0f, 1050.0f, 960.0f, 540.0f}));

    engine::Screen::SetSize(540, 960);
    UGUINativeAdRoot::ResetInstance();
    // Both pointers are fetched again because the earlier ones belong to the root that was just
    // reset.
    banner = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
    card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
    EXPECT_EQ(AdManager::ScreenRectOf(*banner), (AdRect{0.0f, 840.0f, 540.0f, 120.0f}));
    EXPECT_EQ(AdManager::ScreenRectOf(*card), (AdRect{30.0f, 525.0f, 480.0f, 270.0f}));
}

// Follows one banner slot from failed load through retry to success and hiding, with the card as
// the counterpart that succeeds at once. The steps build on each other, so their order and the
// simulated times matter.
TEST_F(NativeAdPlacementTest, SlotShowsPlaceholderUntilAnAdIsUpAndRetriesOnceASecond) {
    UGUINativeAdUI* banner = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
    UGUINativeAdUI* card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
    ASSERT_TRUE(banner && card);
    EXPECT_FALSE(Shown(banner->unReadyView));

    // What a view's enter step does for both of its slots.
    Plugin().nativeLoaded = true;
    banner->Show(nullptr);
    card->Show(nullptr);
    EXPECT_FALSE(banner->isShow);
    EXPECT_TRUE(Shown(banner->unReadyView));
    EXPECT_TRUE(Shown(banner->adbgRoot));
    EXPECT_FALSE(Shown(banner->bg));
    EXPECT_TRUE(card->isShow);
    EXPECT_FALSE(Shown(card->unReadyView));
    EXPECT_TRUE(Shown(card->bg));
    // The plug-in receives the rectangle as JSON with its numbers written as text, and exactly one
    // show call is expected.
    EXPECT_EQ(Plugin().Count(
                  R"(ShowNativeCard(unit-card,{"posX":"60","posY":"1050","sizeX":"960","sizeY":"540"}))"),
              1);

    Frames(2);  // the first retry comes at once
    EXPECT_FALSE(banner->isShow);
    // The ad becomes available just after the immediate retry has failed. At 0.5 s the slot is
    // still waiting; by 1.5 s the next retry has picked it up.
    Plugin().bannerLoaded = true;
    RunFor(0.5);
    EXPECT_FALSE(banner->isShow) << "later retries wait about a second";
    RunFor(1.0);
    EXPECT_TRUE(banner->isShow);
    EXPECT_FALSE(Shown(banner->unReadyView));
    EXPECT_TRUE(Shown(banner->bg));
    EXPECT_EQ(Plugin().shownRects.back(), (AdRect{0.0f, 1680.0f, 1080.0f, 240.0f}));
    // This count is the baseline for both later checks that no further show call is made, once
    // while the ad is up and once after hiding.
    const int bannerShows = static_cast<int>(Plugin().shownRects.size());
    RunFor(2.0);
    EXPECT_EQ(static_cast<int>(Plugin().shownRects.size()), bannerShows) << "no retries once an ad is up";

    // The view's exit step.
    banner->Hide(nullptr, false);
    card->Hide(nullptr, false);
    EXPECT_FALSE(banner->isShow);
    EXPECT_FALSE(card->isShow);
    EXPECT_FALSE(Shown(banner->adbgRoot));
    EXPECT_FALSE(Shown(card->bg));
    EXPECT_EQ(Plugin().Count("HideBanner(unit-banner)"), 1);
    EXPECT_EQ(Plugin().Count("HideNativeCard(unit-card)"), 1);
    RunFor(2.0);
    EXPECT_EQ(static_cast<int>(Plugin().shownRects.size()), bannerShows) << "a hidden slot is not retried";

    banner->Hide(nullptr, true);
    EXPECT_TRUE(Shown(banner->unReadyView)) << "hidden with needUnReady keeps the placeholder";
}

// At the reference size the offset equals the banner's height of 240, and hiding must bring it
// back to 0 or the view would keep an empty strip.
TEST_F(NativeAdPlacementTest, BannerLiftsTheViewsSafeAreaWhileItIsUp) {
    UGUINativeAdUI* banner = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
    ASSERT_NE(banner, nullptr);
    engine::GameObject* view = engine::GameObject::Create("QuizView");
    auto* safeArea = view->CreateChild("SafeArea")->AddComponent<UI::SafeArea>();
    banner->safeArea = safeArea;
    Plugin().bannerLoaded = true;
    banner->Show(nullptr);
    EXPECT_FLOAT_EQ(safeArea->BottomOffset(), 240.0f);
    banner->Hide(nullptr, false);
    EXPECT_FLOAT_EQ(safeArea->BottomOffset(), 0.0f);
}

TEST_F(NativeAdPlacementTest, LockedPlayerSeesPlaceholdersOnly) {
    Tool().isAdUnlock = false;
    // Both kinds of ad are ready, so the lock is the only thing that can keep the card from
    // showing.
    Plugin().bannerLoaded = true;
    Plugin().nativeLoaded = true;
    UGUINativeAdUI* card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
    card->Show(nullptr);
    // Long enough to cover the immediate retry and the one about a second later; neither may get
    // past the lock.
    RunFor(1.5);
    EXPECT_FALSE(card->isShow);
    EXPECT_TRUE(Shown(card->unReadyView));
    EXPECT_EQ(Plugin().Count(
                  R"(ShowNativeCard(unit-card,{"posX":"60","posY":"1050","sizeX":"960","sizeY":"540"}))"),
              0);
}

}  // namespace
}  // namespace ads_test
