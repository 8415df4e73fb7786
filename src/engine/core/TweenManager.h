#pragma once
// Owns and steps every tween and sequence of one Engine (frame step 6). Per-frame stepping does
// not allocate: tweens live in reused slots and the lists keep their capacity.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Tween.h"

namespace engine {

class Sequence;
class Time;

namespace detail {

template <class V>
V LerpTweenValue(const V& start, const V& change, float t) {
    if constexpr (std::is_integral_v<V>) {
        // Counters land on whole numbers, ties to even (banker's rounding), as counting labels expect.
        return static_cast<V>(std::nearbyint(static_cast<double>(start) + static_cast<double>(change) * t));
    } else {
        return start + change * t;
    }
}

template <class V, class Getter, class Setter>
struct ValueTrack final : TweenTrack {
    ValueTrack(Getter g, Setter s, V end) : getter(std::move(g)), setter(std::move(s)), endValue(end) {}
    void Capture(bool relative) override {
        start = static_cast<V>(getter());
        change = relative ? endValue : static_cast<V>(endValue - start);
    }
    void Apply(float t, int loops) override {
        setter(LerpTweenValue<V>(start, change, t + static_cast<float>(loops)));
    }
    Getter getter;
    Setter setter;
    V endValue;
    V start{};
    V change{};
};

}  // namespace detail

class TweenManager {
public:
    explicit TweenManager(const Time& time);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the value read by getter() and written by setter(v) to endValue over duration
    // seconds (0 = at the first step). V is any type with +, - and * float (float, double,
    // Vector2, colours), or an integer type (rounded).
    template <class V, class Getter, class Setter>
    Tween To(Getter getter, Setter setter, V endValue, float duration) {
        using Track = detail::ValueTrack<V, std::decay_t<Getter>, std::decay_t<Setter>>;
        return Create(std::make_unique<Track>(std::move(getter), std::move(setter), endValue), duration);
    }
    Sequence NewSequence();

    // Kills the top-level tweens and sequences with this target; returns how many.
    int Kill(const void* target, bool complete = false);
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Top-level tweens and sequences alive (nested ones are counted in their sequence).
    int ActiveCount() const;

    // Frame step 6 (Engine).
    void Update();
    // Drops every tween without callbacks (shutdown).
    void Clear();

    // ---- used by the Tween and Sequence handles -----------------------------------------------
    struct Core;
    Core* Resolve(uint32_t index, uint32_t generation) const;
    void KillCore(Core& core, bool complete);
    void CompleteCore(Core& core);
    void RestartCore(Core& core);
    bool AddToSequence(Core& sequence, Core& child, float at);
    void AddCallbackToSequence(Core& sequence, std::function<void()> callback, float at);
    float SequenceEnd(const Core& sequence) const;
    float LastAppendStart(const Core& sequence) const;
    float FullDuration(const Core& core) const;
    float LoopDuration(const Core& core) const;

private:
    Tween Create(std::unique_ptr<detail::TweenTrack> track, float duration);
    Core& AllocateCore();
    void FreeCore(Core& core);
    void Step(Core& core, float delta);
    void GotoTime(Core& core, double elapsed, bool fireCallbacks);
    void ApplyLoop(Core& core, double loopTime, bool forward, double previousLoopTime, bool callbacks);
    void RunCallback(const std::function<void()>& callback);
    void Finish(Core& core);

    const Time& _time;
    std::vector<std::unique_ptr<Core>> _cores;
    std::vector<uint32_t> _freeCores;
    struct Entry {
        Core* core;  // slots never move (each is its own allocation)
        uint32_t generation;
    };
    static Core* Live(const Entry& entry);
    std::vector<Entry> _running;  // top-level, in creation order; stale entries are swept
    bool _updating = false;
};

}  // namespace engine

#include "engine/core/Sequence.h"
