// Message.Send to 10 listeners: the cost of one post on the message bus in steady state.
#include <benchmark/benchmark.h>

#include <any>

#include "game/launch/Message.h"
#include "game/launch/MsgType.h"

namespace {

struct Counter {
    int calls = 0;
    void OnMessage(const std::any&) { ++calls; }
};

void BM_MessageSendTenListeners(benchmark::State& state) {
    Counter counters[10];
    for (Counter& c : counters)
        Message::AddListener(MsgType::GAME_PLAY_STATE, {&c, &Counter::OnMessage});
    const std::any payload(3);
    for (auto _ : state) {
        Message::Send(MsgType::GAME_PLAY_STATE, payload);
        benchmark::ClobberMemory();
    }
    for (Counter& c : counters)
        Message::RemoveListener(MsgType::GAME_PLAY_STATE, {&c, &Counter::OnMessage});
    benchmark::DoNotOptimize(counters[9].calls);
}
BENCHMARK(BM_MessageSendTenListeners);

}  // namespace
