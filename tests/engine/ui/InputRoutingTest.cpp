// The pointer reaches what a player would tap: the top-most target, through canvas groups that let
// it pass, never a covered or disabled button, and only for the first touch.
#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestWorld.h"

namespace engine::test {
namespace {

struct ClickCounter {
    int clicks = 0;
    void Attach(Button* b) {
        b->onClick.AddListener([this]() { ++clicks; });
    }
};

// A button with an image at (x, y) w × h canvas units.
Button* MakeButton(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* go = UiTestWorld::Place(parent, name, x, y, w, h);
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
}

class InputRouting : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = world.MakeCanvas();
        target = MakeButton(canvas, "Target", 100, 100, 400, 200);
        counter.Attach(target);
    }
    UiTestWorld world;
    GameObject* canvas = nullptr;
    Button* target = nullptr;
    ClickCounter counter;
};

TEST_F(InputRouting, TapOnAButtonClicksIt) {
    const TapResult r = world.automation->Tap(target->GetGameObject());
    EXPECT_TRUE(r.reachedTarget);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(InputRouting, TapOnALabelInsideTheButtonClicksTheButton) {
    GameObject* label = UiTestWorld::Place(&target->GetGameObject(), "Label", 0, 0, 400, 200);
    label->AddComponent<Text>()->text = "开始";
    const TapResult r = world.automation->Tap(*label);
    EXPECT_EQ(r.hit, label);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(InputRouting, CoveredButtonIsNotHit) {
    GameObject* cover = UiTestWorld::Place(canvas, "Cover", 0, 0, 1080, 1920);
    cover->AddComponent<Image>()->color = Color::Clear();  // invisible, still a raycast target
    const TapResult r = world.automation->Tap(target->GetGameObject());
    EXPECT_TRUE(r.delivered);
    EXPECT_FALSE(r.reachedTarget);
    EXPECT_EQ(r.hit, cover);
    EXPECT_EQ(counter.clicks, 0);
}

TEST_F(InputRouting, CanvasGroupThatDoesNotBlockLetsThePointerThrough) {
    GameObject* cover = UiTestWorld::Place(canvas, "Cover", 0, 0, 1080, 1920);
    cover->AddComponent<Image>();
    GameObject* inner = UiTestWorld::Place(cover, "Inner", 0, 0, 1080, 1920);
    inner->AddComponent<Image>();
    auto* group = cover->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;  // also for everything below it
    EXPECT_TRUE(world.automation->Tap(target->GetGameObject()).reachedTarget);
    EXPECT_EQ(counter.clicks, 1);

    group->blocksRaycasts = true;
    EXPECT_FALSE(world.automation->Tap(target->GetGameObject()).reachedTarget);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(InputRouting, NonInteractableButtonIgnoresTheClick) {
    target->interactable = false;
    EXPECT_TRUE(world.automation->Tap(target->GetGameObject()).reachedTarget);
    EXPECT_EQ(counter.clicks, 0);

    // A canvas group above switches interaction off just the same.
    target->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    world.automation->Tap(target->GetGameObject());
    EXPECT_EQ(counter.clicks, 0);
}

TEST_F(InputRouting, OnlyTheFirstOfTwoTouchesCounts) {
    Button* other = MakeButton(canvas, "Other", 100, 600, 400, 200);
    ClickCounter otherCounter;
    otherCounter.Attach(other);
    // Half-size display: Target is at (50..250, 50..150), Other at (50..250, 300..400).
    InputQueue& q = world.ui->Queue();
    q.PointerDown(100, 100, 1);
    q.PointerDown(100, 350, 2);  // a second finger while the first is down
    q.PointerUp(100, 350, 2);
    q.PointerUp(100, 100, 1);
    world.ui->RouteInput();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(otherCounter.clicks, 0);

    // The second finger lifting last does not click either.
    q.PointerDown(100, 350, 2);
    q.PointerDown(100, 100, 1);
    q.PointerUp(100, 100, 1);
    q.PointerUp(100, 350, 2);
    world.ui->RouteInput();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(otherCounter.clicks, 1);
}

TEST_F(InputRouting, ClickNeedsDownAndUpOnTheSameTarget) {
    MakeButton(canvas, "Other", 100, 600, 400, 200);
    InputQueue& q = world.ui->Queue();
    q.PointerDown(100, 100);
    q.PointerUp(100, 350);  // released over another button
    world.ui->RouteInput();
    EXPECT_EQ(counter.clicks, 0);
    // A right-button click is not a click.
    q.PointerDown(100, 100, MOUSE_POINTER_ID, PointerButton::Right);
    q.PointerUp(100, 100, MOUSE_POINTER_ID, PointerButton::Right);
    world.ui->RouteInput();
    EXPECT_EQ(counter.clicks, 0);
}

TEST_F(InputRouting, HigherSortingCanvasIsOnTopWhateverTheHierarchy) {
    // Made later, so later in the hierarchy, but sorted below.
    GameObject* low = world.MakeCanvas("Low", -5);
    GameObject* cover = UiTestWorld::Place(low, "Cover", 0, 0, 1080, 1920);
    cover->AddComponent<Image>();
    EXPECT_TRUE(world.automation->Tap(target->GetGameObject()).reachedTarget);

    low->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(world.automation->Tap(target->GetGameObject()).hit, cover);
}

TEST_F(InputRouting, CanvasOutsideTheCameraMaskIsNeitherDrawnNorHit) {
    GameObject* cameraObject = GameObject::Create("UICamera");
    cameraObject->SetTag(UI_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::FindUiCamera(world.engine.Scenes()), camera);
    camera->cullingMask = ~Layer::Bit(Layer::OUT_UI);
    // Overlay canvases draw above every camera, so the screen under test goes through it too.
    canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->GetComponent<Canvas>()->worldCamera = camera;
    GameObject* viewObject = world.MakeCanvas("View", 10);
    auto* view = viewObject->GetComponent<Canvas>();
    view->renderMode = RenderMode::ScreenSpaceCamera;
    view->worldCamera = camera;
    GameObject* cover = UiTestWorld::Place(viewObject, "Cover", 0, 0, 1080, 1920);
    auto* coverImage = cover->AddComponent<Image>();
    coverImage->color = Color::FromBytes(255, 0, 0);
    viewObject->SetLayer(Layer::FORWARD_UI);

    EXPECT_EQ(world.automation->Tap(target->GetGameObject()).hit, cover);
    world.ui->RenderNow();
    EXPECT_EQ(world.Pixel(400, 800), 0xFFFF0000u);

    viewObject->SetLayer(Layer::OUT_UI);
    EXPECT_TRUE(world.automation->Tap(target->GetGameObject()).reachedTarget);
    world.ui->RenderNow();
    EXPECT_NE(world.Pixel(400, 800), 0xFFFF0000u);
}

// Counts back-key presses seen in Update, as the game's run-state manager polls it.
class BackKeyWatcher : public Behaviour {
public:
    int presses = 0;

protected:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) ++presses;
    }
};

TEST(BackKey, ReachesTheGameOnceInTheNextUpdate) {
    UiTestWorld world;
    auto* watcher = GameObject::Create("Watcher")->AddComponent<BackKeyWatcher>();
    world.engine.RunFrame();
    world.automation->PressBack();  // between frames, like the automation driver
    world.engine.RunFrame();
    EXPECT_EQ(watcher->presses, 1);
    world.engine.RunFrame();
    EXPECT_EQ(watcher->presses, 1);

    world.ui->Queue().Back();  // as the window back-end delivers it, routed in step 1
    world.engine.RunFrame();
    EXPECT_EQ(watcher->presses, 2);
}

}  // namespace
}  // namespace engine::test
