#pragma once
// Tweens: a value moved from its current reading to an end value over a duration, through a
// getter and a setter, shaped by an easing. Made by a TweenManager (TweenManager.h), which steps
// every tween once a frame (step 6). A Tween is a weak handle: calls on a finished or killed tween
// do nothing.
//
//   auto& tweens = engine::Engine::Current().Tweens();
//   tweens.To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f)
//         .SetEase(engine::Ease::OutBack).SetDelay(0.1f).SetTarget(this)
//         .OnComplete([] { ... });
//
// Rules:
// - A tween starts at the first step after it was made; its start value is read when its delay
//   is over (so chained tweens of one value follow on).
// - Loops: -1 repeats forever; Restart jumps back, Yoyo runs back and forth, Incremental adds
//   the change again each loop. OnStepComplete fires per loop, OnComplete at the end, OnKill
//   whenever the tween goes away (completed or killed).
// - SetTarget(object) gives Kill(target) its key; an engine Object target also stops the tween
//   quietly (no callbacks) once the object is destroyed, since callbacks would touch it.
// - SetUnscaled: real time instead of scaled game time.
// - Exceptions escaping callbacks or setters are caught and logged.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Ease.h"

namespace engine {

class Object;
class TweenManager;

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
// How a tween reads and writes its value.
struct TweenTrack {
    virtual ~TweenTrack() = default;
    virtual void Capture(bool relative) = 0;                       // read the start value
    virtual void Apply(float easedT, int incrementalLoops) = 0;  // write start + change * t
};
}  // namespace detail

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    // End value relative to the start value (end = start + given end).
    Tween& SetRelative(bool relative = true);
    // Off: the tween stays (paused at its end) after completing, until killed; it can Restart.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const void* key);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // With complete, jumps to the end first (OnComplete fires), then OnKill.
    void Kill(bool complete = false);
    // Jumps to the end (infinite loops: the end of the current loop) and completes.
    void Complete();
    void Pause();
    void Play();
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop when includeLoops is false; -1 for infinite loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;  // delay excluded
    int CompletedLoops() const;

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}
    TweenManager* _manager = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace engine

#include "engine/core/TweenManager.h"
