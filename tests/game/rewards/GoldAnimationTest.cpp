// The flying coin: its path, its flight to the named object and its end.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"
#include "game/rewards/GoldAnimation.h"
#include "game/support/EngineFixture.h"

namespace {

using engine::Vector2;

// Checks the flying coin in two parts: first the pure path function GoldAnimation::PathPoint, then
// whole flights in a small scene. The fixture builds a canvas with a coin layer and a GoldIcon
// target, and Spawn puts a coin on the layer with the name of the object it should reach. Frames
// then drive the coin: the first one starts it at the noted touch, later ones move it until it
// destroys itself. A coin whose target name matches nothing must stay alive and not fly.
TEST(GoldAnimationPathTest, TheCurveRunsThroughItsThreePointsAtAnEvenPace) {
    const std::array<Vector2, 3> points{Vector2{0, 0}, Vector2{100, 100}, Vector2{300, 0}};
    EXPECT_EQ(GoldAnimation::PathPoint(points, 0.0f), points[0]);
    EXPECT_EQ(GoldAnimation::PathPoint(points, 1.0f), points[2]);
    // The middle point lies on the curve: some fraction comes within a unit of it.
    float nearest = 1e9f;
    // The two straight legs are about 141 and 224 units long, 365 together, so 200 steps are a
    // little under 2 units each. A sample therefore falls within 2 units of any point on an evenly
    // paced curve.
    for (int i = 0; i <= 200; ++i)
        nearest = std::min(nearest, (GoldAnimation::PathPoint(points, i / 200.0f) - points[1]).Length());
    EXPECT_LT(nearest, 2.0f);
    // Equal fractions cover about equal lengths.
    const float first =
        (GoldAnimation::PathPoint(points, 0.1f) - GoldAnimation::PathPoint(points, 0.0f)).Length();
    // This stretch lies on the longer second leg. If the fraction were split evenly between the
    // legs instead of by length, the coin would cover more ground here than at the start.
    const float later =
        (GoldAnimation::PathPoint(points, 0.8f) - GoldAnimation::PathPoint(points, 0.7f)).Length();
    EXPECT_NEAR(first, later, first * 0.15f);
}

class GoldAnimationTest : public EngineFixture {
protected:
    // The scene must be registered before it is loaded, and layer_ is filled in by the callback. A
    // constructor cannot use ASSERT, so a failed UiSystem is reported with EXPECT and ui_ stays
    // null.
    GoldAnimationTest() {
        RegisterScene("Coins", [this](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::CanvasScaler>();
            layer_ = engine::GameObject::Create("CoinLayer", canvas);
            layer_->rectTransform.StretchToParent();
            engine::GameObject* target = engine::GameObject::Create("GoldIcon", canvas);
            target->rectTransform.anchoredPosition = {300, 700};
            target->rectTransform.sizeDelta = {80, 80};
            target->AddComponent<engine::Image>();
        });
        LoadScene("Coins");
        engine::UiSystemOptions options;
        auto made = engine::UiSystem::Create(Engine(), options);
        EXPECT_TRUE(made) << made.ErrorMessage();
        if (made) ui_ = std::move(made.Value());
        Engine().RunFrame();
        // A fixed seed keeps values drawn from engine::Random the same from run to run.
        engine::Random::InitState(3);
    }
    // Input is reached through static calls, so a pointer noted by one test has to be cleared
    // before the next.
    ~GoldAnimationTest() override {
        ui_.reset();
        engine::Input::Reset();
    }
    // The target name may be set after AddComponent because Start does not run until the next
    // frame.
    GoldAnimation* Spawn(const std::string& targetName) {
        engine::GameObject* coin = engine::GameObject::Create("Coin", layer_);
        coin->rectTransform.sizeDelta = {90, 90};
        auto* animation = coin->AddComponent<GoldAnimation>();
        animation->EndGameobjectName = targetName;
        return animation;
    }
    Vector2 CenterOf(const std::string& path) {
        float x = 0, y = 0;
        EXPECT_TRUE(engine::ScreenCenterOf(*Engine().Scenes().FindByPath(path), x, y));
        return {x, y};
    }

    std::unique_ptr<engine::UiSystem> ui_;
    engine::GameObject* layer_ = nullptr;
};

TEST_F(GoldAnimationTest, ACoinFliesFromTheTouchToTheTargetAndGoesAway) {
    engine::Input::NotePointer(engine::InputEventType::PointerDown, engine::PointerButton::Left, {100, 200});
    // The coin destroys itself, so the test holds a Ref, which turns false then; a raw pointer
    // would dangle.
    engine::Ref<GoldAnimation> coin = Spawn("GoldIcon");
    Engine().RunFrame();  // Start: the coin jumps to the touch
    Engine().RunFrame();
    const Vector2 start = CenterOf("Canvas/CoinLayer/Coin");
    const Vector2 touch = engine::ScreenPointToDisplay({100, 200});
    EXPECT_NEAR(start.x, touch.x, 2.0f);
    EXPECT_NEAR(start.y, touch.y, 2.0f);
    ASSERT_TRUE(coin->IsFlying());
    Vector2 last = start;
    for (int i = 0; i < 60 && coin; ++i) {
        Engine().RunFrame();
        // The position is read only while the coin lives, since its path finds nothing afterwards.
        // last thus keeps the final position seen before arrival, which is why the check below
        // allows 30 units.
        if (coin) last = CenterOf("Canvas/CoinLayer/Coin");
    }
    EXPECT_FALSE(coin);  // gone within 1.2 s
    const Vector2 target = CenterOf("Canvas/GoldIcon");
    EXPECT_LT((last - target).Length(), 30.0f);
}

TEST_F(GoldAnimationTest, ACoinWithoutItsTargetStaysWhereItIs) {
    engine::Ref<GoldAnimation> coin = Spawn("NoSuchObject");
    // Twice as many frames as the flight test allows, so a coin that is merely slow to leave would
    // be noticed.
    for (int i = 0; i < 120; ++i)
        Engine().RunFrame();
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->IsFlying());
}

}  // namespace
