// Easing curves, value tweens and sequences, stepped by real frames of a manual clock.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/core/Ease.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHelpers.h"
#include "engine/core/Vector2.h"

using namespace engine;

namespace {

// Checks easing curves, tweens and sequences against numbers worked out by hand. The curves are
// called directly; the rest steps a whole engine at 0.1 s a frame, so a frame count reads as a
// point in time, 5 frames being 0.5 s. Linear easing is set wherever a value is checked midway,
// which keeps value and time in proportion. Setters write to locals captured by reference, so
// those must live until the last frame has run.
TEST(EaseTest, KnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // An Out curve mirrors its In curve, Out(t) = 1 - In(1 - t): OutBounce at 0.5 is 0.765625, so
    // InBounce there is 0.234375. Back and elastic curves leave the range 0 to 1 on purpose, as
    // -0.0877 and 1.25 show.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutElastic, 0.1f, 1.25f},     {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
    // The ends are compared exactly, since a tween has to land on its end value. The plain InExpo
    // formula, 2^(10(t - 1)), gives about 0.001 at 0 and would fail here without special handling.
    for (int e = 0; e < static_cast<int>(Ease::Count); ++e) {
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 7.0f), 1.0f) << "clamped " << e;
    }
}

class TweenTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = coretest::MakeEngine(0.1);  // ten frames a second
    TweenManager& tweens = engine->Tweens();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    // The getter supplies the start value, so callers give only the end. value is held by
    // reference and must outlive the tween's last frame.
    Tween FloatTween(float& value, float end, float duration) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, ValueTweenRunsItsDurationAndCompletesOnce) {
    float value = 0.0f;
    int completed = 0, killed = 0;
    Tween t = FloatTween(value, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] {
        ++killed;
    });
    Frames(5);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    // Completion also ends the tween, so OnKill fires without any call to Kill.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(3);
    EXPECT_EQ(completed, 1);
    t.Kill();  // a dead handle does nothing
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float value = 0.0f;
    FloatTween(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 4.0f;  // moved during the delay
    Frames(4);     // 0.7 s: delay over after 0.5, 0.2 s into the tween
    // Had the start been read at creation, this would be 10 * 0.2 = 2 instead of 5.2.
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.2f, 1e-4f);
}

TEST_F(TweenTest, LoopsYoyoAndIncremental) {
    float yoyo = 0.0f;
    int steps = 0;
    FloatTween(yoyo, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    float incremental = 0.0f;
    // Incremental starts each loop where the last one ended, so the loops finish at 2, 4 and 6.
    FloatTween(incremental, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Frames(5);
    EXPECT_FLOAT_EQ(yoyo, 1.0f);
    EXPECT_FLOAT_EQ(incremental, 2.0f);
    Frames(2);
    // 0.2 s into a return leg of 0.5 s: 1 - 0.4 = 0.6.
    EXPECT_NEAR(yoyo, 0.6f, 1e-4f);  // on the way back
    Frames(3);
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    // The final loop counts as a step too.
    EXPECT_EQ(steps, 2);
    Frames(5);
    EXPECT_FLOAT_EQ(incremental, 6.0f);
}

TEST_F(TweenTest, IntegerCountersAndVectorsAndRelative) {
    int counter = 0;
    tweens.To([&] { return counter; }, [&](int v) { counter = v; }, 100, 1.0f).SetEase(Ease::Linear);
    Vector2 position{0.0f, 0.0f};
    tweens.To([&] { return position; }, [&](Vector2 v) { position = v; }, Vector2{10.0f, -10.0f}, 1.0f)
        .SetEase(Ease::Linear);
    float rotation = 350.0f;  // rotations pass 360 freely
    // Relative turns the end value into an amount to add: 350 + 360 = 710.
    FloatTween(rotation, 360.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
    Frames(3);
    // Time is a sum of 0.1 s steps, yet exactly 30 is expected; a sum slightly short must not show
    // up as 29.
    EXPECT_EQ(counter, 30);
    EXPECT_NEAR(position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(position.y, -3.0f, 1e-4f);
    Frames(7);
    EXPECT_EQ(counter, 100);
    EXPECT_FLOAT_EQ(rotation, 710.0f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    // Only the address matters here, as the key that groups tweens.
    int target = 0;
    float a = 0.0f, b = 0.0f, other = 0.0f;
    int completes = 0, kills = 0;
    FloatTween(a, 1.0f, 1.0f).SetTarget(&target).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    FloatTween(b, 1.0f, 1.0f).SetTarget(&target);
    FloatTween(other, 1.0f, 1.0f);
    Frames(2);
    EXPECT_TRUE(tweens.IsTweening(&target));
    // Returns the number of tweens stopped: a and b share the key, while other has none and runs
    // on.
    EXPECT_EQ(tweens.Kill(&target), 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tweens.IsTweening(&target));
    EXPECT_EQ(tweens.ActiveCount(), 1);

    float c = 0.0f;
    FloatTween(c, 5.0f, 1.0f).SetTarget(&target).OnComplete([&] { ++completes; });
    Frames(1);
    // Passing true moves the value to its end and fires OnComplete, though only 0.1 s of the 1 s
    // has passed.
    tweens.Kill(&target, true);
    EXPECT_FLOAT_EQ(c, 5.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweenQuietly) {
    struct Label : Behaviour {
        float alpha = 1.0f;
    };
    auto* label = GameObject::Create("Label")->AddComponent<Label>();
    int callbacks = 0;
    // Both lambdas dereference label on every step, so SetTarget is essential: it ties the tween
    // to the life of the label.
    tweens.To([label] { return label->alpha; }, [label](float v) { label->alpha = v; }, 0.0f, 1.0f)
        .SetTarget(label)
        .OnKill([&] { ++callbacks; })
        .OnComplete([&] { ++callbacks; });
    Frames(2);
    engine::Destroy(&label->GetGameObject());
    Frames(20);  // the setter would write into freed memory if the tween ran on
    EXPECT_EQ(tweens.ActiveCount(), 0);
    // Unlike a kill by target, the end of the target reports nothing, not even through OnKill.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f, unscaled = 0.0f;
    FloatTween(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTween(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    // A scale of 0 stops scaled time completely, while unscaled time still advances 0.1 s a frame.
    engine->GetTime().SetTimeScale(0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, CallbackExceptionsAreLogged) {
    coretest::LogCapture log;
    float value = 0.0f;
    // This tween completes in the first frame and the other in the second, so the other reaches
    // its end only if updates go on after the exception.
    FloatTween(value, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("callback failed"); });
    float other = 0.0f;
    FloatTween(other, 1.0f, 0.2f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_TRUE(log.Contains("callback failed"));
    EXPECT_FLOAT_EQ(other, 1.0f);
}

// A timeline: a [0,1], interval to 1.5, b [1.5,2.5], c inserted at 0.25 for 0.5 s, callbacks.
TEST_F(TweenTest, SequenceWithAppendInsertIntervalAndCallbacks) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> calls;
    Sequence s = tweens.NewSequence();
    s.Append(FloatTween(a, 1.0f, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(FloatTween(b, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Insert(0.25f, FloatTween(c, 1.0f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(1.2f, [&] { calls.push_back("at 1.2 with a=" + std::to_string(a)); })
        .AppendCallback([&] { calls.push_back("end"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // 1 + 0.5 + 1. The inserted tween ends at 0.75 and the inserted callback sits at 1.2, so
    // neither lengthens the timeline.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frames(5);  // 0.5 s
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // c begins at 0.25, between two frames, and is still exactly halfway at 0.5 s: its position
    // comes from the sequence's time, not from the frame that first reached it.
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(8);  // 1.3 s
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1.2 with a=1.000000"}));
    Frames(7);  // 2.0 s
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Frames(5);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // The appended callback sits at the very end, 2.5 s, and must still run before OnComplete.
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1.2 with a=1.000000", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceHandsOneValueFromTweenToTweenAndJoinRunsAlongside) {
    float x = 0.0f, y = 0.0f;
    Sequence s = tweens.NewSequence();
    s.Append(FloatTween(x, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(FloatTween(x, 3.0f, 0.5f).SetEase(Ease::Linear))
        .Join(FloatTween(y, 2.0f, 0.5f).SetEase(Ease::Linear));
    Frames(7);  // 0.7 s: the second tween read x = 1 when it began at 0.5
    EXPECT_NEAR(x, 1.0f + 2.0f * 0.4f, 1e-4f);
    // Join starts y together with the tween appended last, at 0.5 s, so it is 0.2 s in: 2 * 0.4 =
    // 0.8. Running alongside, it adds nothing to the duration.
    EXPECT_NEAR(y, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST_F(TweenTest, SequenceLoopsRestartAndFireCallbacksEachLoop) {
    float x = 0.0f;
    int atStart = 0, atEnd = 0;
    Sequence s = tweens.NewSequence();
    // A callback at time 0 lies on the seam between loops and has to fire again whenever a loop
    // restarts.
    s.InsertCallback(0.0f, [&] { ++atStart; })
        .Append(FloatTween(x, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++atEnd; })
        .SetLoops(3, LoopType::Restart);
    Frames(7);  // 0.7 s: second loop, 0.2 in
    EXPECT_NEAR(x, 0.4f, 1e-4f);
    // The second loop has begun but not ended, hence two starts and one end.
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(atEnd, 1);
    // This reaches 1.7 s, past the 1.5 s of three loops. x stays at 1 because no further loop
    // resets it.
    Frames(10);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(atEnd, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NestedTweensBelongToTheirSequence) {
    float x = 0.0f;
    Tween inner = FloatTween(x, 1.0f, 1.0f).SetEase(Ease::Linear);
    Sequence s = tweens.NewSequence();
    s.Append(inner);
    coretest::LogCapture log;
    // The new sequence refuses inner and logs the reason, so inner stays with s.
    tweens.NewSequence().Append(inner);  // already taken
    EXPECT_TRUE(log.Contains("one sequence"));
    inner.Kill();  // ignored: the sequence owns it
    Frames(5);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    s.Kill();
    // Killing the sequence takes its nested tweens with it, the one way inner is stopped here.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, ObjectHelpersTargetTheObject) {
    GameObject* go = GameObject::Create("Wheel");
    TweenRotationZ(*go, 720.0f, 1.0f).SetEase(Ease::Linear);
    TweenScale(*go, {2.0f, 2.0f}, 1.0f).SetEase(Ease::Linear);
    std::vector<int> shown;
    TweenInt(0, 100, 0.5f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
    Frames(6);
    // 720 * 0.6 = 432.
    EXPECT_NEAR(go->rectTransform.localRotationZ, 432.0f, 1e-3f);  // past 360, not wrapped
    EXPECT_NEAR(go->rectTransform.localScale.x, 1.6f, 1e-4f);
    // One call a frame in steps of 20; the sixth frame adds none, because the tween ended at 0.5
    // s.
    EXPECT_EQ(shown, (std::vector<int>{20, 40, 60, 80, 100}));
    // Rotation and scale carry go as their target and have 0.4 s left, so both are still there to
    // be counted.
    EXPECT_EQ(tweens.Kill(go), 2);
}

}  // namespace
