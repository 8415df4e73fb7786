/*
 * Carries out calls on a tween handle by looking up the live core behind it. Each access resolves
 * the index and generation through the manager, so a handle to a tween that is gone changes
 * nothing and its queries return false or zero. Setters write straight into the core and return
 * the handle for chaining, while killing, completing and restarting are passed to the manager.
 * Delay, loops and relative mode are fixed once the tween has started; the other settings can
 * still change.
 */
#include "engine/core/Tween.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/detail/TweenCore.h"

namespace engine {

namespace {
// Runs f only if the handle still resolves. The core pointer is looked up anew for each call and
// not kept.
template <class F>
void WithCore(TweenManager* manager, uint32_t index, uint32_t generation, F&& f) {
    if (manager == nullptr) return;
    if (TweenManager::Core* core = manager->Resolve(index, generation)) f(*core);
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    WithCore(_manager, _index, _generation, [ease](auto& c) { c.ease = ease; });
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    WithCore(_manager, _index, _generation, [seconds](auto& c) {
        // Negative values become 0, and so does NaN, because its comparison is false.
        if (!c.started) c.delay = seconds > 0.0f ? seconds : 0.0f;
    });
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    WithCore(_manager, _index, _generation, [loops, type](auto& c) {
        if (c.started) return;
        // Any negative count means endless and 0 is raised to one loop: -5 becomes -1.
        c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c.loopType = type;
    });
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    WithCore(_manager, _index, _generation, [unscaled](auto& c) { c.unscaled = unscaled; });
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    WithCore(_manager, _index, _generation, [relative](auto& c) {
        if (!c.started) c.relative = relative;
    });
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    WithCore(_manager, _index, _generation, [autoKill](auto& c) { c.autoKill = autoKill; });
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    WithCore(_manager, _index, _generation, [target](auto& c) {
        c.targetKey = target;
        // The const_cast only fits the type Ref holds; the object is not changed here.
        c.targetRef = Ref<Object>(const_cast<Object*>(target));
        c.hasTargetRef = target != nullptr;
    });
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    WithCore(_manager, _index, _generation, [key](auto& c) {
        // A plain key has no lifetime to follow, so a reference left by an earlier object target
        // is dropped.
        c.targetKey = key;
        c.targetRef.Reset();
        c.hasTargetRef = false;
    });
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    WithCore(_manager, _index, _generation, [&](auto& c) { c.onStart = std::move(callback); });
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    WithCore(_manager, _index, _generation, [&](auto& c) {
        c.onUpdate = std::move(callback);
        // The flag mirrors whether a callback is set and must change together with it. Passing an
        // empty function clears both.
        c.hasOnUpdate = static_cast<bool>(c.onUpdate);
    });
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    WithCore(_manager, _index, _generation, [&](auto& c) {
        c.onStepComplete = std::move(callback);
        c.hasOnStepComplete = static_cast<bool>(c.onStepComplete);
    });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    WithCore(_manager, _index, _generation, [&](auto& c) {
        c.onComplete = std::move(callback);
        c.hasOnComplete = static_cast<bool>(c.onComplete);
    });
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    WithCore(_manager, _index, _generation, [&](auto& c) { c.onKill = std::move(callback); });
    return *this;
}

void Tween::Kill(bool complete) {
    WithCore(_manager, _index, _generation, [&](auto& c) { _manager->KillCore(c, complete); });
}

void Tween::Complete() {
    WithCore(_manager, _index, _generation, [&](auto& c) { _manager->CompleteCore(c); });
}

void Tween::Pause() {
    WithCore(_manager, _index, _generation, [](auto& c) {
        // Nested tweens ignore Pause and Play.
        if (!c.nested) c.playing = false;
    });
}

void Tween::Play() {
    WithCore(_manager, _index, _generation, [](auto& c) {
        // A completed tween does not resume through Play; Restart is the way to run it again.
        if (!c.nested && !c.completed) c.playing = true;
    });
}

void Tween::Restart() {
    WithCore(_manager, _index, _generation, [&](auto& c) { _manager->RestartCore(c); });
}

bool Tween::IsActive() const { return _manager != nullptr && _manager->Resolve(_index, _generation) != nullptr; }

bool Tween::IsPlaying() const {
    bool playing = false;
    // Both flags are checked, so a completed tween does not count as playing even if its playing
    // flag is set.
    WithCore(_manager, _index, _generation, [&](auto& c) { playing = c.playing && !c.completed; });
    return playing;
}

bool Tween::IsComplete() const {
    bool complete = false;
    WithCore(_manager, _index, _generation, [&](auto& c) { complete = c.completed; });
    return complete;
}

float Tween::Duration(bool includeLoops) const {
    float duration = 0.0f;
    WithCore(_manager, _index, _generation, [&](auto& c) {
        duration = includeLoops ? _manager->FullDuration(c) : _manager->LoopDuration(c);
    });
    return duration;
}

float Tween::Elapsed(bool includeLoops) const {
    float elapsed = 0.0f;
    WithCore(_manager, _index, _generation, [&](auto& c) {
        // lastTime includes the delay. With a delay of 0.5 and lastTime 2.0, active is 1.5; for
        // loops of length 1.0 the time within the loop is 0.5.
        const double active = c.lastTime < c.delay ? 0.0 : c.lastTime - c.delay;
        const double length = c.LoopLength();
        // A zero length must not reach fmod, which would give NaN.
        if (includeLoops || length <= 0.0) {
            elapsed = static_cast<float>(active);
        } else {
            // At the end of two loops of 1.0, fmod(2.0, 1.0) would be 0, so a completed tween
            // reports the full loop length instead.
            elapsed = static_cast<float>(c.completed ? length : std::fmod(active, length));
        }
    });
    return elapsed;
}

int Tween::CompletedLoops() const {
    int loops = 0;
    WithCore(_manager, _index, _generation, [&](auto& c) { loops = c.completedLoops; });
    return loops;
}

}  // namespace engine
