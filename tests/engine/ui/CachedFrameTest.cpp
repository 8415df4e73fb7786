// What the UI keeps between frames must follow every change: a widget's inherited canvas-group
// state, the resolved frame's structure, and a window's decision to keep the frame it shows.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/TweenHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTestWorld.h"
#include "engine/ui/UiTweens.h"

namespace engine::test {
namespace {

// Adds a 400 × 200 unit button 100 units in from the parent's top-left corner. The listener keeps
// the `clicks` pointer, so the counter must stay alive for as long as the button can be clicked.
Button* MakeButton(GameObject* parent, int* clicks) {
    GameObject* go = UiTestWorld::Place(parent, "Button", 100, 100, 400, 200);
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener([clicks]() { ++*clicks; });
    return button;
}

// A button inside a full-screen panel, so that a canvas group on the panel, or on a new parent of
// the panel, can gate the button without touching it.
class InheritedState : public ::testing::Test {
public:
    InheritedState() {
        canvas = world.MakeCanvas();
        panel = UiTestWorld::Place(canvas, "Panel", 0, 0, 1080, 1920);
        button = MakeButton(panel, &clicks);
        world.ui->RenderNow();  // colour fades advance from here
    }
    // Taps once, with frames around it so Update and the cached frame both run.
    bool TapClicks() {
        world.engine.RunFrame();
        // Read after the first frame, so only clicks from the tap and the frame after it count.
        const int before = clicks;
        world.automation->Tap(button->GetGameObject());
        world.engine.RunFrame();
        return clicks > before;
    }

    UiTestWorld world;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// The cases share one world and run in order, each starting from what the last one left. The first
// adds the panel's group that the second toggles, and the third creates the "Locked" object that
// the fourth looks up. Reordering or removing a case breaks those after it.
TEST_F(InheritedState, ACanvasGroupChangedAfterTheWidgetLookedItUpStillGatesIt) {
    struct Case {
        const char* change;
        std::function<void(InheritedState&)> block;
        std::function<void(InheritedState&)> unblock;
    };
    const Case cases[] = {
        {"the group's interactable field",
         [](InheritedState& t) {
             t.panel->AddComponent<CanvasGroup>();
             t.panel->GetComponent<CanvasGroup>()->interactable = false;
         },
         [](InheritedState& t) { t.panel->GetComponent<CanvasGroup>()->interactable = true; }},
        {"a group switched off and on",
         [](InheritedState& t) {
             t.panel->GetComponent<CanvasGroup>()->SetEnabled(true);
             t.panel->GetComponent<CanvasGroup>()->interactable = false;
         },
         [](InheritedState& t) { t.panel->GetComponent<CanvasGroup>()->SetEnabled(false); }},
        {"moved under a blocking group",
         [](InheritedState& t) {
             // The panel's own group is still disabled here, so "Locked" is the one thing that can
             // block the button.
             GameObject* locked = UiTestWorld::Place(t.canvas, "Locked", 0, 0, 1080, 1920);
             locked->AddComponent<CanvasGroup>()->interactable = false;
             t.panel->SetParent(locked);
         },
         [](InheritedState& t) { t.panel->SetParent(t.canvas); }},
        {"an inner group that ignores its parents",
         [](InheritedState& t) {
             t.panel->SetParent(t.canvas->Find("Locked"));
             auto* own = t.button->GetGameObject().AddComponent<CanvasGroup>();
             own->interactable = false;
         },
         [](InheritedState& t) {
             auto* own = t.button->GetGameObject().GetComponent<CanvasGroup>();
             own->interactable = true;
             // The panel stays under "Locked", which still blocks. Setting the button's own group
             // to interactable is not enough; it also has to stop listening to the groups above
             // it.
             own->ignoreParentGroups = true;
         }},
    };
    // Shows that the button works before any group exists, and has it use its inherited state
    // once, so the first case changes something already looked up.
    ASSERT_TRUE(TapClicks());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.block(*this);
        // Asked straight after the change, before any frame has run: the answer may not lag until
        // the next Update.
        EXPECT_FALSE(button->IsInteractable());
        EXPECT_FALSE(TapClicks());
        // The disabled tint shows without anyone calling the setter (its fade is 0.1 s).
        for (int i = 0; i < 10; ++i)
            world.engine.RunFrame();
        // Ten frames are about 0.17 s at 60 frames a second, longer than the fade, but the tint
        // only catches up when something is drawn.
        world.ui->RenderNow();
        EXPECT_EQ(button->GetComponent<Image>()->Tint().Packed(), button->colors.disabledColor.Packed());
        c.unblock(*this);
        EXPECT_TRUE(button->IsInteractable());
        EXPECT_TRUE(TapClicks());
    }
}

// Headless, the first screenshot is the first render: a fade that began frames before it has run
// its course by then, as it would have on a window drawing every frame.
TEST(FirstRender, ShowsColourFadesAsFarAsTheTimeSinceTheyBegan) {
    UiTestWorld world;
    GameObject* canvas = world.MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton(canvas, &clicks);
    world.engine.RunFrame();
    button->SetInteractable(false);  // a 0.1 s fade to the disabled tint
    for (int i = 0; i < 30; ++i)
        world.engine.RunFrame();
    // The first drawing in this world, 30 frames or half a second after the fade began, so the
    // tint must already be at its end value.
    world.ui->RenderNow();
    EXPECT_EQ(button->GetComponent<Image>()->Tint().Packed(), button->colors.disabledColor.Packed());
}

TEST(CachedGeometry, AnObjectMovedToAnotherCanvasMeasuresAgainstIt) {
    UiTestWorld world;
    GameObject* scaled = world.MakeCanvas("Scaled");  // 1080 × 1920 units on 540 × 960 pixels
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<Canvas>();  // one unit a pixel
    GameObject* box = UiTestWorld::Place(scaled, "Box", 0, 0, 100, 100);
    ObjectGeometry g;
    // Measured once under the first canvas, so that anything remembered from it would show up as a
    // wrong scale after the move.
    ASSERT_TRUE(ComputeGeometry(*box, g));
    // 540 / 1080 and 960 / 1920 both give 0.5.
    EXPECT_FLOAT_EQ(g.pixelsPerUnit, 0.5f);
    box->SetParent(plain);
    ASSERT_TRUE(ComputeGeometry(*box, g));
    EXPECT_FLOAT_EQ(g.pixelsPerUnit, 1.0f);
    // With its only canvas disabled the box has nothing to measure against, and the call reports
    // that by returning false.
    plain->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(ComputeGeometry(*box, g));
}

// One image on one canvas, rendered once in the constructor so that the frame's structure is
// already built when a test takes its first count.
class FrameReuse : public ::testing::Test {
public:
    FrameReuse() {
        canvas = world.MakeCanvas();
        box = UiTestWorld::Place(canvas, "Box", 100, 100, 200, 200);
        image = box->AddComponent<Image>();
        world.ui->RenderNow();
    }
    const UiFrame& Frame() { return world.ui->Renderer().Frame(); }
    // A running total, so tests compare it with an earlier reading, not with a fixed number.
    uint64_t Builds() { return Frame().StructureBuilds(); }

    UiTestWorld world;
    GameObject* canvas = nullptr;
    GameObject* box = nullptr;
    Image* image = nullptr;
};

TEST_F(FrameReuse, AnimatedTransformsAndColoursReuseTheStructureAndStillLandWhereTheyAre) {
    const uint64_t builds = Builds();
    TweenAnchoredPosition(*box, {400, -300}, 0.5f);
    DOColor(*image, Color::FromBytes(255, 0, 0), 0.5f);
    // Sixty frames are one second, twice the length of both tweens, so the box has settled at its
    // end position and colour.
    for (int i = 0; i < 60; ++i)
        world.engine.RunFrame();
    world.ui->RenderNow();
    EXPECT_EQ(Builds(), builds);
    const DrawItem* item = Frame().FindItem(image);
    ASSERT_NE(item, nullptr);
    // The canvas is 1080 × 1920 units on 540 × 960 pixels: the box's corner is at (200, 150).
    EXPECT_FLOAT_EQ(item->toScreen.Apply({item->rect.x, item->rect.y + item->rect.height}).x, 200.0f);
    EXPECT_FLOAT_EQ(item->toScreen.Apply({item->rect.x, item->rect.y + item->rect.height}).y, 150.0f);
    // Ten pixels in from the corner at (200, 150), on a box that covers 100 × 100 pixels. The
    // value is opaque red as 0xAARRGGBB.
    EXPECT_EQ(world.Pixel(210, 160), 0xFFFF0000u);
    // A plain sorting-order field reorders without a rebuild either.
    GameObject* over = world.MakeCanvas("Over", 1);
    world.ui->RenderNow();
    // Counted again because adding a canvas may itself rebuild; only the sorting change below has
    // to leave the count alone.
    const uint64_t withOver = Builds();
    over->GetComponent<Canvas>()->sortingOrder = -1;
    world.ui->RenderNow();
    EXPECT_EQ(Builds(), withOver);
    // "Over" now sorts at -1 and the first canvas at 0, so the first canvas comes last in the
    // batches.
    EXPECT_EQ(Frame().Batches().back().canvas, canvas->GetComponent<Canvas>());
}

// The cases build on each other, and itemsAfter counts what is left at that point: Box alone is 1,
// its child makes 2, and switching off Box's image leaves just the child.
TEST_F(FrameReuse, HierarchyActiveAndDrawOrderChangesRebuildIt) {
    struct Case {
        const char* change;
        std::function<void(FrameReuse&)> apply;
        size_t itemsAfter;
    };
    const Case cases[] = {
        {"a new child",
         [](FrameReuse& t) { UiTestWorld::Place(t.box, "Child", 0, 0, 10, 10)->AddComponent<Image>(); }, 2},
        {"deactivated", [](FrameReuse& t) { t.box->Find("Child")->SetActive(false); }, 1},
        {"reactivated", [](FrameReuse& t) { t.box->Find("Child")->SetActive(true); }, 2},
        {"graphic switched off", [](FrameReuse& t) { t.image->SetEnabled(false); }, 1},
        {"sorting on its own",
         [](FrameReuse& t) {
             // Brings back the image that the previous case switched off, hence two items again.
             t.image->SetEnabled(true);
             t.box->AddComponent<Canvas>();
             t.world.ui->RenderNow();
             t.box->GetComponent<Canvas>()->overrideSorting = true;
         },
         2},
        {"destroyed", [](FrameReuse& t) { Destroy(t.box->Find("Child")); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Read before the change is applied, as a case may render on its own.
        const uint64_t before = Builds();
        c.apply(*this);
        world.engine.RunFrame();  // frees what was destroyed
        world.ui->RenderNow();
        EXPECT_GT(Builds(), before);
        EXPECT_EQ(Frame().Items().size(), c.itemsAfter);
    }
    // One item is left, but there are two canvases: the root and the one added to Box.
    EXPECT_EQ(Frame().Batches().size(), 2u);
}

// A window's display over an off-screen surface, counting what is presented.
class CountingWindow final : public Display {
public:
    explicit CountingWindow(std::unique_ptr<HeadlessDisplay> inner) : _inner(std::move(inner)) {}
    SDL_Renderer* Renderer() override { return _inner->Renderer(); }
    PixelSize OutputSize() const override { return _inner->OutputSize(); }
    bool IsHeadless() const override { return false; }
    DisplayEvents Poll(InputQueue&) override {
        DisplayEvents events;
        // Reports one exposure and clears the flag in the same step, so a test that sets
        // exposeNext gets a single exposed frame.
        events.exposed = std::exchange(exposeNext, false);
        return events;
    }
    void Present() override { ++presents; }

    int presents = 0;
    bool exposeNext = false;

private:
    std::unique_ptr<HeadlessDisplay> _inner;
};

class WindowRedraw : public ::testing::Test {
public:
    WindowRedraw() : engine(std::make_unique<ManualClock>()) {
        engine.Scenes().Register("Window", [](Scene&) {});
        engine.Scenes().LoadScene("Window");
        auto window = std::make_unique<CountingWindow>(std::move(HeadlessDisplay::Create(540, 960).Value()));
        // Keeps a plain pointer for reading the counter before ownership moves into the UI system;
        // it is valid only while `ui` lives.
        display = window.get();
        ui = std::move(UiSystem::Create(engine, std::move(window)).Value());
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        box = UiTestWorld::Place(canvas, "Box", 10, 10, 100, 100);
        box->AddComponent<Image>();
        label = UiTestWorld::Place(canvas, "Label", 10, 200, 300, 50)->AddComponent<Text>();
        label->text = "一";
        // Draws and presents the first picture, which is why the tests start with one present
        // already counted.
        engine.RunFrame();
    }
    // Presents during `frames` frames.
    int PresentsOver(int frames) {
        const int before = display->presents;
        for (int i = 0; i < frames; ++i)
            engine.RunFrame();
        return display->presents - before;
    }

    // Declared before `ui`, so it is destroyed after the UI system that was created with it.
    Engine engine;
    CountingWindow* display = nullptr;
    std::unique_ptr<UiSystem> ui;
    GameObject* box = nullptr;
    Text* label = nullptr;
};

TEST_F(WindowRedraw, AFrameThatChangesNothingIsNeitherDrawnNorPresentedButTimersRun) {
    EXPECT_EQ(display->presents, 1);
    int fired = 0;
    // Due after 0.1 s, well within the 30 frames below, although none of them is drawn.
    engine.GetScheduler().After(0.1f, [&fired] { ++fired; });
    EXPECT_EQ(PresentsOver(30), 0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(ui->UnchangedFrames(), 30u);

    label->text = "二";
    // The first of the five frames shows the new text and the other four have nothing to add.
    EXPECT_EQ(PresentsOver(5), 1);
    display->exposeNext = true;  // the window lost its pixels
    EXPECT_EQ(PresentsOver(5), 1);
}

// The cases animate the same box one after another. The colour fade leaves it fully transparent,
// so it comes last.
TEST_F(WindowRedraw, AnimationsKeepTheWindowDrawingOnlyWhileTheyRun) {
    struct Case {
        const char* animation;
        std::function<void(WindowRedraw&)> start;
    };
    const Case cases[] = {
        {"a moving tween",
         [](WindowRedraw& t) {
             TweenAnchoredPosition(*t.box, {300, -300}, 0.5f);
         }},
        {"a turning tween", [](WindowRedraw& t) { TweenRotationZ(*t.box, 360.0f, 0.5f); }},
        {"a colour fade",
         [](WindowRedraw& t) { t.box->GetComponent<Image>()->CrossFadeColor(Color::Clear(), 0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        c.start(*this);
        // Half a second at 60 frames a second: every frame moves, then the last pose stays.
        EXPECT_GE(PresentsOver(30), 29);
        // Two uncounted frames let the final pose be drawn before silence is expected.
        PresentsOver(2);
        EXPECT_EQ(PresentsOver(30), 0);
    }
}

TEST_F(WindowRedraw, AnAnimationOnAHiddenPageKeepsNothingAlive) {
    box->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // Gives the change to alpha 0 time to be drawn, so it is not counted against the animation.
    PresentsOver(2);
    // Two seconds are 120 frames, so the turn is still running when the box is shown again after
    // 30.
    TweenRotationZ(*box, 360.0f, 2.0f);
    EXPECT_EQ(PresentsOver(30), 0);
    box->GetComponent<CanvasGroup>()->alpha = 1.0f;  // shown again: the turn is seen
    EXPECT_GE(PresentsOver(10), 9);
}

}  // namespace
}  // namespace engine::test
