/*
 * Fills a sequence's timeline by turning handles into the manager's cores and placing children or
 * callbacks at a time in seconds. Two values on the sequence's core steer placement: timelineEnd,
 * where appended items go, and lastAppendStart, where joined tweens go. Each call resolves its
 * handles afresh and returns the same sequence for chaining; a handle that does not resolve, or a
 * tween from another manager, turns the call into a no-op.
 */
#include "engine/core/Sequence.h"

#include "engine/core/detail/TweenCore.h"

namespace engine {

namespace {
TweenManager::Core* Resolve(TweenManager* manager, uint32_t index, uint32_t generation) {
    return manager != nullptr ? manager->Resolve(index, generation) : nullptr;
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
    TweenManager::Core* self = Resolve(_manager, _index, _generation);
    TweenManager::Core* child = Resolve(tween._manager, tween._index, tween._generation);
    if (self == nullptr || child == nullptr || tween._manager != _manager) return *this;
    // Read before AddToSequence, which may move the end: Join needs the start of this tween, not
    // its finish.
    const double at = self->timelineEnd;
    if (_manager->AddToSequence(*self, *child, static_cast<float>(at))) self->lastAppendStart = at;
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenManager::Core* self = Resolve(_manager, _index, _generation);
    TweenManager::Core* child = Resolve(tween._manager, tween._index, tween._generation);
    if (self == nullptr || child == nullptr || tween._manager != _manager) return *this;
    _manager->AddToSequence(*self, *child, static_cast<float>(self->lastAppendStart));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    TweenManager::Core* self = Resolve(_manager, _index, _generation);
    TweenManager::Core* child = Resolve(tween._manager, tween._index, tween._generation);
    if (self == nullptr || child == nullptr || tween._manager != _manager) return *this;
    _manager->AddToSequence(*self, *child, atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager::Core* self = Resolve(_manager, _index, _generation);
    if (self == nullptr || self->started || seconds <= 0.0f) return *this;
    // lastAppendStart stays put: after a 1 s tween at 0 and a 0.5 s interval, Join still places at
    // 0 while Append places at 1.5.
    self->timelineEnd += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenManager::Core* self = Resolve(_manager, _index, _generation);
    if (self == nullptr) return *this;
    _manager->AddCallbackToSequence(*self, std::move(callback), static_cast<float>(self->timelineEnd));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    TweenManager::Core* self = Resolve(_manager, _index, _generation);
    if (self == nullptr) return *this;
    _manager->AddCallbackToSequence(*self, std::move(callback), atSeconds);
    return *this;
}

}  // namespace engine
