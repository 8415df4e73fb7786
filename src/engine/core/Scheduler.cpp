/*
 * Keeps timers in vectors sorted by id and fires the due ones from Tick, alongside callbacks
 * posted from other threads. Timer calls take no lock and belong to one thread; the mutex guards
 * the posting side, where a callback passes from _incoming to _ready to _running across Ticks.
 * While Tick runs, new timers collect in _pending and cancelling just sets a flag, so the list
 * being walked keeps its size until the sweep and merge at the end.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/detail/Guard.h"

namespace engine {

namespace {
// Summed frame deltas can land just short of a due time: ten steps of 0.1 add up to
// 0.9999999999999999, which must still count as 1.
constexpr double TIME_EPSILON = 1e-9;  // see CoroutineRunner: n steps of 1/n must make 1
}

// An empty handle has no scheduler and reads as inactive. Ids are not reused, so a handle to a
// finished timer finds nothing rather than a newer timer.
bool TimerHandle::IsActive() const { return _scheduler != nullptr && _scheduler->IsActive(_id); }

bool TimerHandle::Cancel() { return _scheduler != nullptr && _scheduler->Cancel(_id); }

Scheduler::Scheduler(const Time& time) : _time(time) {}

TimerHandle Scheduler::After(float seconds, std::function<void()> callback, Object* owner, TimeKind kind) {
    return Add(seconds, 0.0f, std::move(callback), owner, kind);
}

TimerHandle Scheduler::Every(float intervalSeconds, std::function<void()> callback, Object* owner, TimeKind kind) {
    // A zero interval would fire every frame; that is what a repeating timer of "as often as
    // possible" means here, so keep it, but never let it go negative.
    return Add(intervalSeconds, intervalSeconds > 0.0f ? intervalSeconds : 1e-6f, std::move(callback), owner, kind);
}

TimerHandle Scheduler::Add(float seconds, float interval, std::function<void()> callback, Object* owner,
                           TimeKind kind) {
    Timer timer;
    timer.id = _nextId++;
    timer.callback = std::move(callback);
    timer.owner = Ref<Object>(owner);
    // Kept apart from the Ref so that a timer made without an owner is not mistaken for one whose
    // owner has died.
    timer.hasOwner = owner != nullptr;
    timer.kind = kind;
    timer.due = _time.Now(kind) + std::max(0.0f, seconds);
    timer.interval = interval;
    timer.createdFrame = _time.FrameCount64();
    const uint64_t id = timer.id;
    (_ticking ? _pending : _timers).push_back(std::move(timer));
    return TimerHandle(this, id);
}

Scheduler::Timer* Scheduler::FindTimer(uint64_t id) {
    return const_cast<Timer*>(static_cast<const Scheduler*>(this)->FindTimer(id));
}

const Scheduler::Timer* Scheduler::FindTimer(uint64_t id) const {
    // Both lists are in id order (creation order, erasing keeps it).
    for (const std::vector<Timer>* list : {&_timers, &_pending}) {
        auto it = std::lower_bound(list->begin(), list->end(), id,
                                   [](const Timer& t, uint64_t value) { return t.id < value; });
        if (it != list->end() && it->id == id) return &*it;
    }
    return nullptr;
}

bool Scheduler::Cancel(uint64_t timerId) {
    Timer* timer = FindTimer(timerId);
    if (timer == nullptr || timer->cancelled) return false;
    // Only marked: the callback may be the one running. Tick sweeps it.
    timer->cancelled = true;
    return true;
}

bool Scheduler::IsActive(uint64_t timerId) const {
    const Timer* timer = FindTimer(timerId);
    return timer != nullptr && !timer->cancelled && (!timer->hasOwner || timer->owner.IsAlive());
}

void Scheduler::CancelAllOwnedBy(const Object* owner) {
    for (std::vector<Timer>* list : {&_timers, &_pending}) {
        for (Timer& timer : *list) {
            if (timer.hasOwner && timer.owner.Get() == owner) timer.cancelled = true;
        }
    }
}

int Scheduler::ActiveTimerCount() const {
    int count = 0;
    for (const std::vector<Timer>* list : {&_timers, &_pending}) {
        for (const Timer& timer : *list) {
            if (!timer.cancelled && (!timer.hasOwner || timer.owner.IsAlive())) ++count;
        }
    }
    return count;
}

void Scheduler::RunNextFrame(std::function<void()> callback) {
    std::lock_guard lock(_postedMutex);
    _incoming.push_back(Posted{std::move(callback), 0.0f});
}

void Scheduler::RunAfter(float realSeconds, std::function<void()> callback) {
    std::lock_guard lock(_postedMutex);
    _incoming.push_back(Posted{std::move(callback), std::max(0.0f, realSeconds)});
}

void Scheduler::RunGuarded(std::function<void()>& callback) {
    if (callback) detail::Guarded("a timer or main-thread callback", nullptr, callback);
}

void Scheduler::Tick() {
    _ticking = true;
    const int64_t frame = _time.FrameCount64();

    // Add diverts to _pending during this loop, so a callback that makes timers cannot reallocate
    // _timers under the reference held here.
    for (size_t i = 0; i < _timers.size(); ++i) {
        Timer& timer = _timers[i];
        if (timer.cancelled) continue;
        if (timer.hasOwner && !timer.owner.IsAlive()) {
            timer.cancelled = true;
            continue;
        }
        if (timer.createdFrame >= frame) continue;
        const double now = _time.Now(timer.kind);
        if (now + TIME_EPSILON < timer.due) continue;
        if (timer.interval > 0.0f) {
            // Stepping from the old due time keeps the rhythm: with interval 0.5, due 1.0 and now
            // 1.2, the next is 1.5, not 1.7. If now is 3.0, 1.5 is already past and the next
            // becomes 3.5.
            timer.due += timer.interval;
            // After a long stall fire once, not once per missed interval.
            if (timer.due + TIME_EPSILON <= now) timer.due = now + timer.interval;
        } else {
            timer.cancelled = true;  // one-shot: gone after this call
        }
        RunGuarded(timer.callback);
    }

    // The main-thread queue: what was posted before the previous Tick ended runs now.
    _running.swap(_ready);
    for (Posted& posted : _running) {
        if (posted.delay > 0.0f) {
            // The delay starts counting here. _ticking is still true, so the timer joins _pending
            // and is first looked at in the next Tick.
            Add(posted.delay, 0.0f, std::move(posted.callback), nullptr, TimeKind::Real);
        } else {
            RunGuarded(posted.callback);
        }
    }
    _running.clear();
    {
        // The lock spans just this swap, after the callbacks have run, so a callback can itself
        // post without deadlocking on the non-recursive mutex.
        std::lock_guard lock(_postedMutex);
        _ready.swap(_incoming);
    }

    _ticking = false;
    std::erase_if(_timers, [](const Timer& t) { return t.cancelled; });
    // Pending ids are higher than those in _timers, so appending keeps the id order that
    // FindTimer's binary search depends on.
    for (Timer& timer : _pending) _timers.push_back(std::move(timer));
    _pending.clear();
}

void Scheduler::Clear() {
    _timers.clear();
    _pending.clear();
    std::lock_guard lock(_postedMutex);
    _incoming.clear();
    _ready.clear();
}

}  // namespace engine
