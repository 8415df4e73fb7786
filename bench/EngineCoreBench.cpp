// One engine frame with 1000 items of each per-frame kind: behaviours updating, tweens running,
// coroutines waiting for the next frame. Headless, manual clock, no rendering.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"

namespace {

// Each benchmark builds its own engine, so objects, tweens and coroutines from one do not weigh on
// the next. The manual clock's step of 1/60 s keeps game time per frame the same however fast the
// machine runs.
std::unique_ptr<engine::Engine> MakeEngine() {
    return std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
}

struct Ticker : engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// The count must be at least 1: the last Ticker is read after the timed loop, and with no objects
// that pointer would still be null.
void BM_FrameWithActiveObjects(benchmark::State& state) {
    auto engine = MakeEngine();
    const int count = static_cast<int>(state.range(0));
    Ticker* last = nullptr;
    for (int i = 0; i < count; ++i) last = engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    engine->RunFrame();  // Start and the first frame's bookkeeping
    for (auto _ : state) engine->RunFrame();
    benchmark::DoNotOptimize(last->ticks);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRunningTweens(benchmark::State& state) {
    auto engine = MakeEngine();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (float& value : values) {
        // Each tween holds a reference to its own element, so the vector is sized up front and
        // must not grow while they run. A one-second tween lasts 60 frames at this clock step; the
        // endless looping keeps all of them busy however many iterations the library picks.
        engine->Tweens()
            .To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(engine::Ease::OutBounce)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine->RunFrame();
    for (auto _ : state) engine->RunFrame();
    benchmark::DoNotOptimize(values.back());
    // A tween that had ended would make later frames cheaper and the figure too good, so a wrong
    // count is reported as an error instead.
    if (engine->Tweens().ActiveCount() != count) state.SkipWithError("tweens ended early");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct Waiter : engine::Behaviour {
    int resumes = 0;
    engine::Task Loop() {
        while (true) {
            co_await engine::NextFrame();
            ++resumes;
        }
    }
};

void BM_FrameWithCoroutinesWaitingNextFrame(benchmark::State& state) {
    auto engine = MakeEngine();
    const int count = static_cast<int>(state.range(0));
    auto* host = engine::GameObject::Create("Host")->AddComponent<Waiter>();
    // All the coroutines share one host and one counter, so each frame that resumes 1000 of them
    // adds 1000 to resumes.
    for (int i = 0; i < count; ++i) host->StartCoroutine(host->Loop());
    // Left untimed so that the first frame after starting the coroutines stays out of the figure.
    engine->RunFrame();
    for (auto _ : state) engine->RunFrame();
    benchmark::DoNotOptimize(host->resumes);
    if (engine->Coroutines().Count() != count) state.SkipWithError("coroutines ended early");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithCoroutinesWaitingNextFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The fixed cost of a frame with nothing in it, to read the figures above against.
void BM_EmptyFrame(benchmark::State& state) {
    auto engine = MakeEngine();
    for (auto _ : state) engine->RunFrame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
