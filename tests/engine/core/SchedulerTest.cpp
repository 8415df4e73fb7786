// Timers and the main-thread queue.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "CoreTestSupport.h"

using namespace engine;

namespace {

// Runs timers and posted callbacks through whole engine frames and measures time in frame numbers.
// The default test clock gives 60 frames a second, so a 1-second timer is due at frame 60.
// Callbacks run inside RunFrame on the calling thread, which lets them write to plain locals
// captured by reference, as long as those locals outlive the frames.
class SchedulerTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = coretest::MakeEngine();
    Scheduler& scheduler = engine->GetScheduler();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    int Frame() const { return engine->GetTime().FrameCount(); }
};

TEST_F(SchedulerTest, OneShotTimersFireOnTheirFrame) {
    // The sign tells the two timers apart: the zero-delay one pushes a negative frame number, so a
    // single list shows both order and time.
    std::vector<int> fired;
    scheduler.After(1.0f, [&] { fired.push_back(Frame()); });
    scheduler.After(0.0f, [&] { fired.push_back(-Frame()); });  // zero: the next frame
    Frames(70);
    EXPECT_EQ(fired, (std::vector<int>{-1, 60}));
    EXPECT_EQ(scheduler.ActiveTimerCount(), 0);
}

TEST_F(SchedulerTest, RepeatingTimerUntilCancelledFromItsOwnCallback) {
    int count = 0;
    // Declared before the timer so that the callback can capture it by reference; it is assigned
    // before any frame can run that callback.
    TimerHandle handle;
    handle = scheduler.Every(0.5f, [&] {
        if (++count == 3) handle.Cancel();
    });
    // At 30 frames a firing, 300 frames would give 10 without the cancel.
    Frames(300);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(SchedulerTest, ScaledTimersWaitOutAPauseRealOnesDoNot) {
    int scaledAt = 0, realAt = 0;
    scheduler.After(1.0f, [&] { scaledAt = Frame(); }, nullptr, TimeKind::Scaled);
    scheduler.After(1.0f, [&] { realAt = Frame(); }, nullptr, TimeKind::Real);
    engine->GetTime().SetTimeScale(0.0f);
    Frames(90);
    EXPECT_EQ(realAt, 60);
    EXPECT_EQ(scaledAt, 0);
    engine->GetTime().SetTimeScale(1.0f);
    Frames(60);
    // The 90 paused frames gave this timer no time, so its 60 frames follow them: 90 + 60 = 150.
    EXPECT_EQ(scaledAt, 150);
}

// The launch driver's fallback: a 5-second one-shot that must never fire once its owner is gone.
TEST_F(SchedulerTest, OwnerBoundTimerDiesWithItsOwner) {
    struct Driver : Behaviour {};
    auto* driver = GameObject::Create("Launcher")->AddComponent<Driver>();
    // Its use count shows whether the scheduler still holds the callback: above 1 while the
    // captured copy lives, 1 once it is released.
    auto alive = std::make_shared<int>(0);
    bool fired = false;
    TimerHandle fallback = scheduler.After(5.0f, [&fired, alive] { fired = true; }, driver);
    Frames(120);
    EXPECT_TRUE(fallback.IsActive());
    engine::Destroy(&driver->GetGameObject());
    Frames(1);
    EXPECT_FALSE(fallback.IsActive());
    // The handle is dead after the first frame; the captures are only checked after one more.
    Frames(1);
    EXPECT_EQ(alive.use_count(), 1) << "the callback and its captures are released";
    // The timer would have been due at frame 300, and this runs on to frame 522.
    Frames(400);
    EXPECT_FALSE(fired);
}

TEST_F(SchedulerTest, MainThreadQueueRunsPostsFromOtherThreadsOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because it would be written from a wrong thread if the queue failed; runs can stay a
    // plain int as long as the queue keeps its promise.
    std::atomic<int> offThreadRuns{0};
    int runs = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                scheduler.RunNextFrame([&] {
                    ++runs;
                    if (std::this_thread::get_id() != mainThread) ++offThreadRuns;
                });
            }
        });
    }
    for (int i = 0; i < 5; ++i) engine->RunFrame();  // frames run while the workers post
    for (auto& worker : workers) worker.join();
    // Posts may still arrive after the five frames above, so the workers are joined first and
    // these frames drain the rest: 4 x 250 = 1000.
    Frames(2);
    EXPECT_EQ(runs, 1000);
    EXPECT_EQ(offThreadRuns, 0);
}

TEST_F(SchedulerTest, PostedFromAFrameRunsInTheNextFrameAndDelaysInRealTime) {
    std::vector<std::string> calls;
    struct Poster : Behaviour {
        Scheduler* scheduler;
        std::vector<std::string>* calls;
        bool posted = false;
        void Update() override {
            if (posted) return;
            posted = true;
            scheduler->RunNextFrame([this] { calls->push_back("next frame"); });
            scheduler->RunAfter(0.5f, [this] { calls->push_back("after 0.5 s"); });
        }
    };
    auto* poster = GameObject::Create("P")->AddComponent<Poster>();
    // Neither pointer has an initialiser, so both must be set before the first frame calls Update.
    poster->scheduler = &scheduler;
    poster->calls = &calls;
    engine->RunFrame();
    EXPECT_TRUE(calls.empty());
    engine->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"next frame"}));
    engine->GetTime().SetTimeScale(0.0f);  // a real-time delay is not paused
    // Half a second is 30 frames, and the delay has been running since the first frame.
    Frames(31);
    EXPECT_EQ(calls, (std::vector<std::string>{"next frame", "after 0.5 s"}));
}

TEST_F(SchedulerTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    coretest::LogCapture log;
    bool second = false;
    // Both timers are due in the same frame and the throwing one is registered first, so the
    // second runs only if the exception is contained.
    scheduler.After(0.1f, [] { throw std::runtime_error("timer failed"); });
    scheduler.After(0.1f, [&] { second = true; });
    Frames(10);
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Contains("timer failed"));
}

}  // namespace
