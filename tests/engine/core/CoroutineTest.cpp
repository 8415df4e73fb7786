// Coroutines: when bodies run, what each wait resumes on, nesting, and ownership.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::Journal;

namespace {

class CoroutineTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is destroyed after it: coroutine frames that the engine
    // still holds at the end of a test may write here as they go.
    Journal journal;
    std::unique_ptr<Engine> engine = coretest::MakeEngine();

public:
    // Frame number plus a label, so a test reads when something ran.
    void Mark(const std::string& what) { journal.push_back(std::to_string(engine->GetTime().FrameCount()) + ":" + what); }
};

// Records the frame steps around the coroutine's lines.
struct StepProbe : Behaviour {
    // Must be set before the first frame runs, since calling an empty std::function throws.
    std::function<void(const char*)> note;
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
};

// StartCoroutine runs the body within the call itself, so its first line is journaled before the
// caller goes on. The third frame shows that the finished body is not resumed again.
TEST_F(CoroutineTest, StartedInsideUpdateRunsToFirstSuspensionAtOnce) {
    struct Starter : Behaviour {
        CoroutineTest* test;
        bool started = false;
        explicit Starter(CoroutineTest* t) : test(t) {}
        Task Body() {
            test->Mark("body begins");
            co_await NextFrame();
            test->Mark("after NextFrame");
        }
        void Update() override {
            // Update comes every frame, and without this latch each one would start another
            // coroutine.
            if (started) return;
            started = true;
            StartCoroutine(Body());
            test->Mark("StartCoroutine returned");
        }
    };
    GameObject::Create("S")->AddComponent<Starter>(this);
    engine->RunFrame();
    engine->RunFrame();
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"1:body begins", "1:StartCoroutine returned", "2:after NextFrame"}));
}

// Probe and coroutine write to one journal, so the order of entries shows where in the frame each
// wait resumes: NextFrame between Update and LateUpdate, EndOfFrame after LateUpdate.
TEST_F(CoroutineTest, EachWaitResumesAtItsStepOfTheFrame) {
    struct Host : Behaviour {};
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    auto* probe = GameObject::Create("P")->AddComponent<StepProbe>();
    probe->note = [this](const char* step) { Mark(step); };
    engine->RunFrame();  // probe starts updating
    journal.clear();
    // Captures live in the lambda object and not in the coroutine frame, so the lambda is kept in
    // a local that outlasts the frames run below. A temporary would be gone by the first
    // resumption.
    auto body = [this]() -> Task {
        co_await NextFrame();
        Mark("NextFrame");
        co_await EndOfFrame();
        Mark("EndOfFrame");
        co_await EndOfFrame();  // awaited in step 8: the next frame's step 8
        Mark("EndOfFrame again");
    };
    // Started between frames, it runs up to its first wait right here and journals nothing until
    // frame 2.
    host->StartCoroutine(body());
    engine->RunFrame();
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"2:Update", "2:NextFrame", "2:LateUpdate", "2:EndOfFrame", "3:Update", "3:LateUpdate",
                                "3:EndOfFrame again"}));
}

// The wait object holds no state of a single waiter: two coroutines await the same constant, twice
// each. The count goes 2, then 4, because a wait begun at the end of a frame is not met in that
// frame.
TEST_F(CoroutineTest, OneSharedEndOfFrameObjectServesEveryone) {
    static const EndOfFrame WAIT_ONE_FRAME;
    struct Host : Behaviour {};
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int resumed = 0;
    auto waiter = [&]() -> Task {
        co_await WAIT_ONE_FRAME;
        ++resumed;
        co_await WAIT_ONE_FRAME;
        ++resumed;
    };
    host->StartCoroutine(waiter());
    host->StartCoroutine(waiter());
    engine->RunFrame();
    EXPECT_EQ(resumed, 2);
    engine->RunFrame();
    EXPECT_EQ(resumed, 4);
}

// Awaiting a task runs it at once inside the awaiting one, and its result or exception comes out
// of the co_await. A frame passes only where some task really waits, so the whole chain takes two
// frames.
TEST_F(CoroutineTest, NestedTasksRunInlineAndPassValuesAndErrors) {
    struct Host : Behaviour {};
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    auto leaf = [this](int value) -> TaskOf<int> {
        Mark("leaf waits");
        co_await NextFrame();
        Mark("leaf resumes");
        co_return value * 2;
    };
    auto immediate = []() -> TaskOf<std::string> { co_return "no suspension"; };
    auto failing = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("inner failure");
    };
    auto outer = [&]() -> Task {
        Mark(co_await immediate());  // no frame passes
        // The leaf starts in frame 0 and resumes in frame 1, where 21 * 2 reaches this variable
        // without a further wait.
        int doubled = co_await leaf(21);
        Mark("outer got " + std::to_string(doubled));
        try {
            // Begun in frame 1, it throws in frame 2. The exception crosses the co_await and is
            // caught as from an ordinary call.
            co_await failing();
        } catch (const std::runtime_error& e) {
            Mark(std::string("caught ") + e.what());
        }
    };
    CoroutineHandle handle = host->StartCoroutine(outer());
    EXPECT_TRUE(engine->Coroutines().IsRunning(handle));
    // The work is over after two frames; the third would reveal a stray resumption.
    for (int i = 0; i < 3; ++i) engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"0:no suspension", "0:leaf waits", "1:leaf resumes", "1:outer got 42",
                                "2:caught inner failure"}));
    EXPECT_FALSE(engine->Coroutines().IsRunning(handle));
    EXPECT_EQ(engine->Coroutines().Count(), 0);
}

TEST_F(CoroutineTest, ScaledAndRealSecondsFollowTheirClocks) {
    struct Host : Behaviour {};
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    // Zero means not resumed, since the frames that can resume these waits count from 1.
    int scaledAt = 0, realAt = 0;
    auto scaled = [&]() -> Task {
        co_await Seconds(1.0f);
        scaledAt = engine->GetTime().FrameCount();
    };
    auto real = [&]() -> Task {
        co_await RealSeconds(1.0f);
        realAt = engine->GetTime().FrameCount();
    };
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    // Set after both waits have begun, yet it still slows the scaled one: the wait follows scaled
    // time as it passes and does not fix a real duration at the start.
    engine->GetTime().SetTimeScale(0.5f);
    for (int i = 0; i < 130; ++i) engine->RunFrame();
    EXPECT_EQ(realAt, 60);     // 60 steps of 1/60 s, exactly
    // Each frame adds 1/60 * 0.5 s of scaled time, so one second takes 120 frames; the loop runs
    // ten more than that.
    EXPECT_EQ(scaledAt, 120);  // half speed
}

TEST_F(CoroutineTest, UntilIsTestedOncePerFrameFromTheNextFrame) {
    struct Host : Behaviour {};
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    // Counts calls of the predicate, to show that it is not tried when the wait begins and is
    // tried just once in the frame that ends it.
    int tests = 0;
    bool flag = true;  // already true: still waits for the next frame
    bool done = false;
    auto body = [&]() -> Task {
        co_await Until([&] {
            ++tests;
            return flag;
        });
        done = true;
    };
    host->StartCoroutine(body());
    EXPECT_EQ(tests, 0);
    EXPECT_FALSE(done);
    engine->RunFrame();
    EXPECT_TRUE(done);
    EXPECT_EQ(tests, 1);
}

TEST_F(CoroutineTest, CompletionResumesTheFrameAfterItIsCompletedEvenFromAnotherThread) {
    struct Host : Behaviour {};
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    Completion<std::string> reply;
    std::string got;
    auto receive = [&]() -> Task { got = co_await reply; };
    host->StartCoroutine(receive());
    engine->RunFrame();
    EXPECT_TRUE(got.empty());
    // The worker holds its own copy of the completion, and completing that copy wakes the
    // coroutine awaiting the original, so copies share one state.
    std::thread worker([reply] { reply.Complete("payload"); });
    worker.join();
    // The first answer wins: a later call returns false and leaves the stored value as it was.
    EXPECT_FALSE(reply.Complete("second answer ignored"));
    engine->RunFrame();
    EXPECT_EQ(got, "payload");

    // Already completed: no suspension at all.
    std::string again;
    // The value can be read again by a later coroutine, which gets it inside StartCoroutine, with
    // no frame run.
    auto receiveAgain = [&]() -> Task { again = co_await reply; };
    host->StartCoroutine(receiveAgain());
    EXPECT_EQ(again, "payload");
}

// Placed as a local in a coroutine, it is destroyed with the coroutine's frame, whether the body
// finished or was cut off at a wait. The journal entry therefore marks the moment the frame went
// away.
struct Guard {
    Journal* journal;
    ~Guard() { journal->push_back("frame destroyed"); }
};

// Ending the outer coroutine must also free the child it awaits, so each holds a guard and two
// entries are expected. Neither body can finish by itself, as the child loops forever.
TEST_F(CoroutineTest, DestroyingTheOwnerEndsItsCoroutinesAndEmptiesHandles) {
    struct Host : Behaviour {};
    GameObject* go = GameObject::Create("H");
    auto* host = go->AddComponent<Host>();
    Ref<Host> hostRef(host);
    auto forever = [this]() -> Task {
        Guard guard{&journal};
        while (true) {
            co_await NextFrame();
            journal.push_back("tick");
        }
    };
    auto nested = [&]() -> Task {
        Guard guard{&journal};
        co_await forever();  // the child frame lives inside this one
    };
    CoroutineHandle handle = host->StartCoroutine(nested());
    engine->RunFrame();
    engine::Destroy(go);
    EXPECT_TRUE(engine->Coroutines().IsRunning(handle));  // deferred, like the object
    // Only one tick is in the journal, so the marked owner's coroutine is not resumed in this
    // frame before it is destroyed.
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"tick", "frame destroyed", "frame destroyed"}));
    EXPECT_FALSE(engine->Coroutines().IsRunning(handle));
    EXPECT_TRUE(hostRef == nullptr);
    EXPECT_EQ(engine->Coroutines().Count(), 0);
}

// A coroutine does not outlive the deactivation of its object: the second frame adds no tick.
TEST_F(CoroutineTest, DeactivatingStopsCoroutinesAndInactiveObjectsCannotStartThem) {
    struct Host : Behaviour {};
    GameObject* go = GameObject::Create("H");
    auto* host = go->AddComponent<Host>();
    int ticks = 0;
    auto ticker = [&]() -> Task {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    };
    host->StartCoroutine(ticker());
    engine->RunFrame();
    go->SetActive(false);
    engine->RunFrame();
    EXPECT_EQ(ticks, 1);
    coretest::LogCapture log;
    bool ran = false;
    auto body = [&]() -> Task {
        ran = true;
        co_return;
    };
    // Calling body() only builds the task. An inactive host refuses it and returns an empty
    // handle, so not even its first line runs, and a log line tells why.
    EXPECT_FALSE(host->StartCoroutine(body()));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("inactive"));
}

// StopAllCoroutines cannot free the frame it is being called from, so the running body goes on to
// its next co_await and is destroyed without being resumed.
TEST_F(CoroutineTest, StoppingFromInsideItselfEndsAtTheNextSuspension) {
    struct Host : Behaviour {};
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    auto body = [&]() -> Task {
        Guard guard{&journal};
        host->StopAllCoroutines();
        journal.push_back("runs on until it suspends");
        co_await NextFrame();
        journal.push_back("never");
    };
    host->StartCoroutine(body());
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"runs on until it suspends", "frame destroyed"}));
}

// The failing coroutine starts first, so the counting one would lose ticks if the exception broke
// the frame's round of resumptions. Both are gone from the count after three frames.
TEST_F(CoroutineTest, AnEscapingExceptionIsLoggedAndOthersGoOn) {
    coretest::LogCapture log;
    struct Host : Behaviour {};
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int ticks = 0;
    auto failing = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("escaped");
    };
    auto counting = [&]() -> Task {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++ticks;
        }
    };
    host->StartCoroutine(failing());
    host->StartCoroutine(counting());
    for (int i = 0; i < 3; ++i) engine->RunFrame();
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(log.Contains("escaped"));
    EXPECT_EQ(engine->Coroutines().Count(), 0);
}

}  // namespace
