// Loudness normalisation of one song clip, as the quiz does once per downloaded clip: a 30 s
// stereo 44.1 kHz clip (a tone with a slow swell, so the gating has work to do).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/audio/Loudness.h"
#include "engine/core/Log.h"

namespace {

engine::AudioClipPtr SongLikeClip(int seconds, int channels) {
    constexpr int RATE = 44100;
    std::vector<int16_t> pcm(static_cast<size_t>(seconds) * RATE * channels);
    for (size_t frame = 0; frame < pcm.size() / channels; ++frame) {
        const double t = static_cast<double>(frame) / RATE;
        const double swell = 0.3 + 0.25 * std::sin(2 * std::numbers::pi * 0.2 * t);
        const double value = swell * std::sin(2 * std::numbers::pi * 440.0 * t);
        for (int c = 0; c < channels; ++c)
            pcm[frame * channels + c] = static_cast<int16_t>(value * 32767);
    }
    return std::make_shared<engine::AudioClip>("bench", RATE, channels, std::move(pcm));
}

void BM_MeasureLoudness(benchmark::State& state) {
    const engine::AudioClipPtr clip = SongLikeClip(30, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::MeasureLoudness(*clip));
}
BENCHMARK(BM_MeasureLoudness)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_NormaliseLoudness(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);  // no debug line per iteration
    const engine::AudioClipPtr clip = SongLikeClip(30, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NormaliseLoudness(clip, {}));
}
BENCHMARK(BM_NormaliseLoudness)->Unit(benchmark::kMillisecond);

}  // namespace
