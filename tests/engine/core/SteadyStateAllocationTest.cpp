// Frames in steady state must not allocate: a busy world runs 100 frames with the global
// operator new counting.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "CoreTestSupport.h"
#include "engine/core/TweenHelpers.h"

namespace {
// Shows that a busy world leaves the heap alone by replacing the global operator new and delete,
// which affects the whole test program. Each request goes through Allocate to malloc, but is
// tallied only while the flag is set. The test builds coroutines, tweens, a sequence and a timer,
// lets them settle, then raises the flag around the measured frames.
std::atomic<bool> countAllocations{false};
std::atomic<long> allocations{0};

// Out of line, so the compiler does not pair an inlined malloc with a delete and warn.
[[gnu::noinline]] void* Allocate(std::size_t size) {
    // Relaxed order is enough, since the tally publishes no other data.
    if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which operator new must not, so one byte is asked for
    // instead.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
// The sized form is replaced too, so that memory from malloc always ends in free.
void operator delete(void* p, std::size_t) noexcept { Release(p); }

using namespace engine;

namespace {

struct Busy : Behaviour {
    int updates = 0;
    bool flag = false;
    void Update() override {
        ++updates;
        // Flipping every frame lets the Until in Waits pass soon, so the loop keeps cycling
        // through all its kinds of wait.
        flag = !flag;
    }
    void LateUpdate() override { ++updates; }
    Task Waits() {
        while (true) {
            co_await NextFrame();
            co_await EndOfFrame();
            co_await Seconds(0.05f);
            co_await RealSeconds(0.05f);
            co_await Until([this] { return flag; });
        }
    }
};

TEST(SteadyStateAllocationTest, BusyFramesDoNotAllocate) {
    auto engine = coretest::MakeEngine();
    int fired = 0;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Busy");
        auto* busy = go->AddComponent<Busy>();
        busy->StartCoroutine(busy->Waits());
        // Endless loops keep every tween alive for the whole measurement.
        TweenRotationZ(*go, 360.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBounce);
    }
    Sequence sequence = engine->Tweens().NewSequence();
    float x = 0.0f;
    sequence.Append(TweenFloat(0.0f, 1.0f, 0.3f, [&x](float v) { x = v; }))
        .AppendInterval(0.1f)
        .AppendCallback([&fired] { ++fired; })
        .SetLoops(-1, LoopType::Yoyo);
    engine->GetScheduler().Every(0.1f, [&fired] { ++fired; });
    for (int i = 0; i < 5; ++i) engine->RunFrame();  // warm-up: first starts, lists reach their size

    allocations = 0;
    countAllocations = true;
    for (int i = 0; i < 100; ++i) engine->RunFrame();
    // Counting stops before the checks, because the test macros may allocate themselves.
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    // An idle world would not allocate either, so these checks show that callbacks fired and every
    // coroutine was still running.
    EXPECT_GT(fired, 10);
    EXPECT_EQ(engine->Coroutines().Count(), 200);
}

}  // namespace
