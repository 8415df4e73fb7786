// The view stack: pushes and pops as a player's screens see them — which view is entered, paused,
// resumed and exited, which object layer each view is on (the UI camera leaves "OutUI" out), the
// canvas sorting of every view, and the page analytics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/TempAssets.h"
#include "engine/ui/Canvas.h"
#include "game/ads/UGUINativeAdRoot.h"
#include "game/ads/UGUINativeAdUI.h"
#include "game/launch/EventManager.h"
#include "game/launch/HUIEventManager.h"
#include "game/ui/AnimateView.h"
#include "game/ui/BaseView.h"
#include "game/ui/ContextManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIType.h"
#include "game/ui/support/ViewWorld.h"

namespace {

using UI::BaseContext;
using UI::CanvansConfig;
using UI::ContextManager;
using UI::ContextPtr;
using UI::UIType;

// Every lifecycle call of the test views, "<view>.<call>:<context tag>".
std::vector<std::string> calls;

// Gives a context a name of its own, so that two contexts of one class can be told apart in the
// recorded calls.
struct TaggedContext : BaseContext {
    TaggedContext(const UIType& type, std::string t) : BaseContext(type), tag(std::move(t)) {}
    std::string tag;
};
// The stack goes by the context's class: pushing a class that is already shown enters that view
// again. Views that are to lie on the stack together therefore need separate classes, even though
// these add nothing but the inherited constructor.
struct ScreenContext : TaggedContext {
    using TaggedContext::TaggedContext;
};
struct OtherScreenContext : TaggedContext {
    using TaggedContext::TaggedContext;
};
struct PopupContext : TaggedContext {
    using TaggedContext::TaggedContext;
};
struct OverlayContext : TaggedContext {
    using TaggedContext::TaggedContext;
};

// A null pointer and a context without a tag both give "?", because dynamic_cast yields null in
// either case.
std::string TagOf(const ContextPtr& context) {
    auto* tagged = dynamic_cast<TaggedContext*>(context.get());
    return tagged ? tagged->tag : "?";
}

// Views that record their calls: a plain view, and an animated one (its controller's "OnExit"
// makes its exit take that long).
template <class Base>
class Recording : public Base {
public:
    // The comma operator records the call first and then passes it on, so whatever the base class
    // sets off appears in the list after its cause.
    void OnEnter(const ContextPtr& c) override { Record("OnEnter", c), Base::OnEnter(c); }
    void OnExit(const ContextPtr& c) override { Record("OnExit", c), Base::OnExit(c); }
    void OnPause(const ContextPtr& c) override { Record("OnPause", c), Base::OnPause(c); }
    void OnResume(const ContextPtr& c) override { Record("OnResume", c), Base::OnResume(c); }

protected:
    void Record(const char* call, const ContextPtr& context) {
        // Name() is the name from the view's template, which gives entries such as
        // "ScreenA.OnEnter:a". The this-> is needed because the base class depends on the template
        // parameter.
        calls.push_back(this->GetGameObject().Name() + "." + call + ":" + TagOf(context));
    }
};
using RecordingView = Recording<UI::BaseView>;
class AnimatedRecordingView : public Recording<UI::AnimateView> {
public:
    // Comes later than OnExit, when the exit animation has run. The call is not passed on to the
    // base class, so the view has to hide itself here.
    void OnExitAnimateEnd(const ContextPtr& c) override {
        Record("OnExitAnimateEnd", c);
        SetActive(false);
    }
};

// The canvas kind decides how a view treats those below it: a normal one covers the screen, a
// dialog or an overlay leaves them drawn. The contexts refer to these objects, so they live at
// namespace scope.
const UIType SCREEN_A{"Test/ScreenA", CanvansConfig::NORMAL_CANVANS_CONFIG};
const UIType SCREEN_B{"Test/ScreenB", CanvansConfig::NORMAL_CANVANS_CONFIG};
const UIType POPUP{"Test/Popup", CanvansConfig::DIALOG_CANVANS_CONFIG};
const UIType OVERLAY{"Test/Overlay", CanvansConfig::OVERLAY_CANVANS_CONFIG};
// NO_VIEW gets a template without a view component, while MISSING gets no template at all: two
// different ways for a push to fail.
const UIType NO_VIEW{"Test/NoView", CanvansConfig::DIALOG_CANVANS_CONFIG};
const UIType MISSING{"Test/Missing", CanvansConfig::DIALOG_CANVANS_CONFIG};

std::string ViewTemplate(const std::string& name, const std::string& color, bool animated) {
    // Carries its own trailing comma, so that it can be set in front of the Image entry; for a
    // plain view it is empty and the component list stays valid JSON.
    const std::string animator =
        animated ? R"({"component": "Animator", "controller": "Test/FadeOut"},)" : "";
    return R"({"name": ")" + name + R"(", "rect": {"stretch": true}, "components": [
        {"component": "CanvasGroup"}, )" +
           animator + R"(
        {"component": "Image", "color": ")" +
           color + R"("},
        {"component": ")" +
           (animated ? "AnimatedRecordingView" : "RecordingView") + R"("}]})";
}

// The exit fades alpha from 1 to 0 in 0.5 s, so the tests wait 0.55 s to be past its end. Its
// length is also how long the cutout of an animated view is held back.
constexpr const char* FADE_OUT = R"({"name": "FadeOut",
    "clips": [{"name": "OnExit", "length": 0.5,
               "curves": [{"path": "", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}]}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}, {"name": "OnExit"}]}]})";

// Writes its own small templates into a temporary asset folder and runs the world on them, so the
// tests depend on no view of the game. The calls that the recording views make are gathered in one
// global list.
class ViewStackTest : public ::testing::Test {
protected:
    ViewStackTest() {
        // The list is global and would otherwise still hold the calls of the test before.
        calls.clear();
        // Templates name their components by string, so both view classes have to be registered
        // before a template is instantiated. The fields let the JSON fill in the close button and
        // the ad kinds.
        engine::ComponentRegistry::Default()
            .Register<RecordingView>("RecordingView")
            .Field("mCloseBtn", &RecordingView::mCloseBtn)
            .Field("nativeAdTypes", &RecordingView::nativeAdTypes);
        engine::ComponentRegistry::Default().Register<AnimatedRecordingView>("AnimatedRecordingView");
        assets_.Resource("Test/ScreenA.json", ViewTemplate("ScreenA", "#3366FF", false));
        assets_.Resource("Test/ScreenB.json", ViewTemplate("ScreenB", "#33AA66", false));
        assets_.Resource("Test/Popup.json", ViewTemplate("Popup", "#FFAA33", true));
        assets_.Resource("Test/Overlay.json", ViewTemplate("Overlay", "#AA33FF", false));
        assets_.Resource("Test/NoView.json", R"({"name": "NoView", "components": [{"component": "Image"}]})");
        assets_.Resource("Test/FadeOut.controller", FADE_OUT);
        assets_.Resource("Test/WithAds.json", R"({"name": "WithAds", "rect": {"stretch": true},
            "components": [{"component": "RecordingView", "nativeAdTypes": [1, 2]}]})");
        // The second button sits on an inactive child, so that counting the buttons can be checked
        // for hidden ones as well.
        assets_.Resource("Test/Closable.json", R"({"name": "Closable", "rect": {"stretch": true},
        "components": [{"component": "Image", "color": "#FFFFFF"},
                       {"component": "RecordingView", "mCloseBtn": "Close"}],
        "children": [{"name": "Close", "rect": {"sizeDelta": [200, 200]},
                      "components": [{"component": "Image", "color": "#FF0000"}, {"component": "Button"}]},
                     {"name": "Hidden", "active": false,
                      "components": [{"component": "Image"}, {"component": "Button"}]}]})");
        // Created last, because it is given the folder that the lines above have filled.
        world_ = std::make_unique<ViewWorld>(assets_.Root() / "Resources");
    }

    ContextManager& Stack() { return ContextManager::Instance(); }
    // Pushes and runs the frame in which the template arrives.
    template <class C>
    std::shared_ptr<C> Push(const UIType& type, const std::string& tag, bool pause = true) {
        // The context keeps referring to type, so a caller must pass a UIType that lives on after
        // this call.
        auto context = std::make_shared<C>(type, tag);
        Stack().Push(context, pause);
        world_->Frames(2);
        return context;
    }
    void Pop(const UIType& type, bool resume = true) {
        // The entry is named by its view type and need not be the top one.
        Stack().Pop(type, resume);
        world_->Frames(2);
    }
    int LayerOf(const UIType& type) { return world_->View(type)->GetLayer(); }
    engine::Canvas* CanvasOf(const UIType& type) {
        return world_->View(type)->GetComponent<engine::Canvas>();
    }

    const int forward_ = engine::Layer::NameToLayer("ForwardUI");
    const int outUI_ = engine::Layer::NameToLayer("OutUI");
    testing_media::TempAssets assets_;
    // Declared after assets_ and therefore destroyed before it, so the world is gone when the
    // temporary files are cleaned up.
    std::unique_ptr<ViewWorld> world_;
};

TEST_F(ViewStackTest, PushingPausesTheViewBelowAndPoppingResumesIt) {
    Push<ScreenContext>(SCREEN_A, "a");
    Push<PopupContext>(POPUP, "p");
    // The false keeps Popup.OnPause out of the list below. The pop of the overlay still resumes
    // the popup, because resuming is decided by the pop and not by the earlier push.
    Push<OverlayContext>(OVERLAY, "o", false);  // no pause of the popup
    Pop(OVERLAY);
    EXPECT_EQ(calls, (std::vector<std::string>{"ScreenA.OnEnter:a", "ScreenA.OnPause:a", "Popup.OnEnter:p",
                                               "Overlay.OnEnter:o", "Overlay.OnExit:o", "Popup.OnResume:p"}));
    EXPECT_EQ(Stack().GetCount(), 2);
    // The context popped last is still available after it has left the stack.
    EXPECT_EQ(TagOf(Stack().GetPopPreContext()), "o");
    // Page events follow pushes and pops only: the popup that is resumed does not count as shown
    // again.
    EXPECT_EQ(world_->PageEvents(), (std::vector<std::string>{"Page_Show:ScreenA", "Page_Show:Popup",
                                                              "Page_Show:Overlay", "Page_Close:Overlay"}));
}

TEST_F(ViewStackTest, APushOfTheSameContextClassReentersTheShownViewWithItsOwnContext) {
    Push<PopupContext>(POPUP, "first");
    Push<PopupContext>(POPUP, "second");
    // The second context is dropped. The view is entered once more with the one that is already on
    // the stack, and this counts as another page show.
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Popup.OnEnter:first", "Popup.OnEnter:first"}));
    EXPECT_EQ(world_->PageEvents(), (std::vector<std::string>{"Page_Show:Popup", "Page_Show:Popup"}));
}

TEST_F(ViewStackTest, LayersFollowTheCanvasKindOfTheTopView) {
    Push<ScreenContext>(SCREEN_A, "a");
    Push<PopupContext>(POPUP, "p");
    EXPECT_EQ(LayerOf(SCREEN_A), forward_) << "a pop-up leaves the screen below drawn";
    Push<OverlayContext>(OVERLAY, "o");
    EXPECT_EQ(LayerOf(SCREEN_A), forward_);
    EXPECT_EQ(LayerOf(POPUP), forward_) << "an overlay leaves the views below drawn";
    // A normal canvas covers the screen, so all three views below it are moved to the layer the UI
    // camera leaves out, not just the one directly beneath.
    Push<OtherScreenContext>(SCREEN_B, "b");
    for (const UIType* covered : {&SCREEN_A, &POPUP, &OVERLAY})
        EXPECT_EQ(LayerOf(*covered), outUI_) << covered->Name << " under a full screen";
    EXPECT_EQ(LayerOf(SCREEN_B), forward_);

    Pop(SCREEN_B);
    for (const UIType* back : {&SCREEN_A, &POPUP, &OVERLAY})
        EXPECT_EQ(LayerOf(*back), forward_) << back->Name << " after the full screen closed";
    // All three views are drawn again, but the last call is the resume of the overlay, which is
    // now the top one.
    EXPECT_EQ(calls.back(), "Overlay.OnResume:o");
}

TEST_F(ViewStackTest, TheScreenBelowAClosingPopupIsResumedAndDrawnAgain) {
    Push<ScreenContext>(SCREEN_A, "a");
    Push<OtherScreenContext>(SCREEN_B, "b");
    // Makes sure that the screen really was taken out of the picture, so that its return below
    // means something.
    ASSERT_EQ(LayerOf(SCREEN_A), outUI_);
    Pop(SCREEN_B);
    EXPECT_EQ(calls.back(), "ScreenA.OnResume:a");
    EXPECT_EQ(LayerOf(SCREEN_A), forward_);
    // Without needResume the view below is only made current: no OnResume.
    Push<OtherScreenContext>(SCREEN_B, "b2");
    // Drops the calls of the pushes, so that the list shows what the pop alone causes.
    calls.clear();
    Pop(SCREEN_B, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"ScreenB.OnExit:b2"}));
}

TEST_F(ViewStackTest, ThreeViewsSortAtOneTwoThreeHundredInSiblingOrder) {
    Push<ScreenContext>(SCREEN_A, "a");
    Push<PopupContext>(POPUP, "p");
    Push<OverlayContext>(OVERLAY, "o");
    // Sorting orders go up in steps of 100 from the lowest view, so the third one has 300, which
    // is also the last index that UIManager reports.
    EXPECT_EQ(CanvasOf(SCREEN_A)->sortingOrder, 100);
    EXPECT_EQ(CanvasOf(POPUP)->sortingOrder, 200);
    EXPECT_EQ(CanvasOf(OVERLAY)->sortingOrder, 300);
    EXPECT_EQ(UI::UIManager::Instance().GetLastLayerIndex(), 300);
    // Each view is a root canvas of its own kind: overlays above the camera, the rest through it.
    EXPECT_TRUE(CanvasOf(SCREEN_A)->IsRootCanvas());
    EXPECT_EQ(CanvasOf(OVERLAY)->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(CanvasOf(POPUP)->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(CanvasOf(POPUP)->worldCamera.Get(), world_->UiCamera());

    // A view pushed again goes to the top and every view is sorted anew.
    Pop(SCREEN_A);
    Push<ScreenContext>(SCREEN_A, "a2");
    // The numbers start at 100 again for the view now lowest. Popping the screen and pushing it
    // once more does not carry on at 400.
    EXPECT_EQ(CanvasOf(POPUP)->sortingOrder, 100);
    EXPECT_EQ(CanvasOf(OVERLAY)->sortingOrder, 200);
    EXPECT_EQ(CanvasOf(SCREEN_A)->sortingOrder, 300);
}

TEST_F(ViewStackTest, PoppingAnEntryInTheMiddleRemovesItAndResumesTheTop) {
    Push<ScreenContext>(SCREEN_A, "a");
    Push<PopupContext>(POPUP, "p");
    Push<OverlayContext>(OVERLAY, "o");
    calls.clear();
    Pop(POPUP);
    // The overlay was on top all along and is resumed nevertheless: a pop with resume goes to
    // whatever is on top afterwards.
    EXPECT_EQ(calls, (std::vector<std::string>{"Popup.OnExit:p", "Overlay.OnResume:o"}));
    EXPECT_EQ(Stack().GetCount(), 2);
    EXPECT_EQ(TagOf(Stack().PeekOrNull()), "o");

    // An entry that is not on the stack: only the page event and the resume of the top.
    calls.clear();
    Pop(SCREEN_B);
    EXPECT_EQ(calls, (std::vector<std::string>{"Overlay.OnResume:o"}));
    EXPECT_EQ(world_->PageEvents().back(), "Page_Close:ScreenB");
}

// A context whose view cannot be made would be entered again by every later push of its class
// and never show: it leaves the stack, and the view below resumes.
TEST_F(ViewStackTest, AViewWithoutViewComponentOrTemplateLeavesTheStackAsItWas) {
    Push<ScreenContext>(SCREEN_A, "a");
    calls.clear();
    // This template does load, but it holds only an Image, so there is nothing that could be
    // entered.
    Push<PopupContext>(NO_VIEW, "no view");
    EXPECT_EQ(TagOf(Stack().PeekOrNull()), "a");
    Push<OverlayContext>(MISSING, "missing");
    EXPECT_EQ(TagOf(Stack().PeekOrNull()), "a");
    EXPECT_EQ(Stack().GetCount(), 1);
    // Nothing was built for the missing template, so the world knows no object for it.
    EXPECT_EQ(world_->View(MISSING), nullptr);
    // The screen is paused before the push turns out to be impossible and is resumed when it has
    // failed, once for each failed push. No OnEnter appears.
    EXPECT_EQ(calls, (std::vector<std::string>{"ScreenA.OnPause:a", "ScreenA.OnResume:a", "ScreenA.OnPause:a",
                                               "ScreenA.OnResume:a"}));
    // Later pushes work as before.
    Push<PopupContext>(POPUP, "p");
    // This context has the same class as the first failed one. Had that entry stayed, this push
    // would have entered it again instead of showing the popup.
    EXPECT_EQ(TagOf(Stack().PeekOrNull()), "p");
    EXPECT_EQ(Stack().GetCount(), 2);
}

TEST_F(ViewStackTest, OperationsWaitingForATemplateTakeEffectInRequestOrder) {
    Stack().Push(std::make_shared<PopupContext>(POPUP, "p"), true);
    Stack().Pop(POPUP, true);  // before the template has arrived
    // No frame has run since the two requests, so both are still waiting for the template.
    EXPECT_TRUE(calls.empty());
    world_->Frames(2);
    // The pop has to wait for the push before it. Carried out at once it would find no entry, and
    // the popup would then open and stay.
    EXPECT_EQ(calls, (std::vector<std::string>{"Popup.OnEnter:p", "Popup.OnExit:p"}));
    EXPECT_EQ(Stack().GetCount(), 0);
}

TEST_F(ViewStackTest, AnAnimatedViewStaysDrawnForItsExitAndTheCutoutFollowsItsLength) {
    std::vector<std::string> cutouts;
    // Two channels tell the cases apart: a cutout update that waited for an exit arrives through
    // EventManager, an immediate one through HUIEventManager.
    Action<UIEvent&> afterExit(
        [&](UIEvent& e) { cutouts.push_back("late:" + e.m_eventParams.cutoutConfig_param1->ToString()); });
    Action<HUIEvent&> atOnce([&](HUIEvent&) { cutouts.push_back("now"); });
    EventManager::Instance().AddUIEventListener(EventID::UI_UPDATE_CUTOUT, afterExit);
    HUIEventManager::Instance().AddUIEventListener(enUIEventID::UI_UPDATE_CUTOUT, atOnce);

    Push<ScreenContext>(SCREEN_A, "a");
    Push<PopupContext>(POPUP, "p");
    Push<OverlayContext>(OVERLAY, "o");
    // The pushes may have sent updates of their own; from here on only those of the pop count.
    cutouts.clear();
    Pop(OVERLAY);  // the popup, an animated view, becomes current: its cutout waits its exit length
    EXPECT_TRUE(cutouts.empty());
    // Just past the 0.5 s of the popup's exit clip.
    world_->RunSeconds(0.55);
    ASSERT_EQ(cutouts.size(), 1u);
    EXPECT_EQ(cutouts[0], "late:imgCutout:,colorForCutout:RGBA(0.965, 0.965, 0.965, 1.000)");

    cutouts.clear();
    calls.clear();
    Pop(POPUP);  // the screen below is a plain view: at once
    // This arrives within the two frames of Pop, with no delayed update beside it.
    EXPECT_EQ(cutouts, (std::vector<std::string>{"now"}));
    EXPECT_TRUE(world_->View(POPUP)->ActiveSelf()) << "still fading out";
    world_->RunSeconds(0.55);
    EXPECT_FALSE(world_->View(POPUP)->ActiveSelf());
    // The screen is resumed while the popup is still fading: OnResume does not wait for the end of
    // the exit animation.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Popup.OnExit:p", "ScreenA.OnResume:a", "Popup.OnExitAnimateEnd:p"}));
}

TEST_F(ViewStackTest, QueriesFindContextsByClassAndEntry) {
    Push<ScreenContext>(SCREEN_A, "a");
    Push<PopupContext>(POPUP, "p");
    Push<OverlayContext>(OVERLAY, "o", false);
    // The type argument names a class to skip: the overlay on top is passed over and the popup
    // below it is returned.
    EXPECT_EQ(TagOf(Stack().PeekOrNull<OverlayContext>()), "p");
    EXPECT_TRUE(Stack().IsContentUI<ScreenContext>());
    EXPECT_FALSE(Stack().IsContentUI<OtherScreenContext>());
    // The listed view types are ignored in the search for the top. Without the overlay the popup
    // is the top one; with an empty list the overlay is, and the answer is no.
    EXPECT_TRUE(Stack().IsTargetContext<PopupContext>({&OVERLAY}));
    EXPECT_FALSE(Stack().IsTargetContext<PopupContext>({}));
    // The tag "x" differs from the overlay's "o" and the answer is still yes, so the tag plays no
    // part.
    EXPECT_TRUE(Stack().IsTargetContext(OverlayContext(OVERLAY, "x")));
    // A context of the base class with the overlay's type is accepted as well, so the classes need
    // not be identical.
    EXPECT_TRUE(Stack().IsTargetContext<TaggedContext>(TaggedContext(OVERLAY, "base")));
    EXPECT_FALSE(Stack().IsTargetContext(PopupContext(POPUP, "x")));
    EXPECT_EQ(TagOf(Stack().GetUIType(POPUP)), "p");
    EXPECT_EQ(Stack().GetUIType(SCREEN_B), nullptr);

    // The list names the views to keep; the others are popped.
    Stack().PopAll({&SCREEN_A});
    world_->Frames(2);
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_EQ(TagOf(Stack().PeekOrNull()), "a");
}

TEST_F(ViewStackTest, ViewsCountTheirButtonsAndCloseThroughTheirCloseButton) {
    // Static, so that it outlives the contexts that refer to it.
    static const UIType CLOSABLE{"Test/Closable", CanvansConfig::DIALOG_CANVANS_CONFIG};
    Push<PopupContext>(CLOSABLE, "c");
    auto* view = world_->View(CLOSABLE)->GetComponent<RecordingView>();
    EXPECT_EQ(view->btns.size(), 2u) << "inactive buttons count too";
    EXPECT_EQ(view->source, "Closable");
    // The template binds this child as the view's mCloseBtn, so one tap is enough to take the
    // context off the stack.
    ASSERT_TRUE(world_->Tap(world_->View(CLOSABLE)->Find("Close")));
    world_->Frames();
    EXPECT_EQ(Stack().GetCount(), 0);
    // The page's closing is reported before the click that caused it, so a reader of these events
    // must not expect the click first.
    EXPECT_EQ(world_->PageEvents(), (std::vector<std::string>{"Page_Show:Closable", "Page_Close:Closable",
                                                              "Button_Click:Closable"}));
}

TEST_F(ViewStackTest, AViewShowsItsNativeAdHoldersWhileEnteredAndHidesThemWhenLeft) {
    static const UIType WITH_ADS{"Test/WithAds", CanvansConfig::NORMAL_CANVANS_CONFIG};
    Push<ScreenContext>(WITH_ADS, "ads");
    auto* view = world_->View(WITH_ADS)->GetComponent<RecordingView>();
    ASSERT_EQ(view->nativeAdUIs.size(), 2u);
    // The pointers are used again after the pop. The holders are shared ones that UGUINativeAdRoot
    // hands out, so leaving the view hides them and does not take them away.
    UGUINativeAdUI* banner = view->nativeAdUIs[NativeAdType::Banner].Get();
    UGUINativeAdUI* card = view->nativeAdUIs[NativeAdType::LevelComplete].Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(banner, UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner)) << "one shared holder per kind";
    EXPECT_TRUE(banner->active);
    EXPECT_TRUE(card->active);
    // Leaving has to switch off both holders, not just the first.
    Pop(WITH_ADS);
    EXPECT_FALSE(banner->active);
    EXPECT_FALSE(card->active);
}

}  // namespace
