#pragma once
// Timers and the main-thread queue, run at step 5 of every frame.
//
// Timers: one-shot (After) or repeating (Every), in scaled or real time, cancellable through their
// handle, and optionally bound to an owner Object: once the owner is destroyed the timer never
// fires and its callback is released. A timer set during a frame fires at the earliest in the next
// frame, even with a zero delay. Timers due in the same frame fire in the order they were made.
//
// Main-thread queue: RunNextFrame / RunAfter may be called from any thread; the callback runs on
// the main thread at step 5. Posted from the main thread during frame N, it runs in frame N + 1;
// posted from another thread, in the first or second frame after the post. RunAfter's delay, in
// real time, counts from that step.
//
// An exception escaping a callback is caught and logged; the other callbacks still run.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class Scheduler;

// Weak handle to a timer. Copyable; Cancel through any copy. Must not outlive its Scheduler.
class TimerHandle {
public:
    TimerHandle() = default;
    // True while the timer may still fire.
    bool IsActive() const;
    // Returns whether it was active.
    bool Cancel();
    uint64_t Id() const { return _id; }
    explicit operator bool() const { return IsActive(); }

private:
    friend class Scheduler;
    TimerHandle(Scheduler* scheduler, uint64_t id) : _scheduler(scheduler), _id(id) {}
    Scheduler* _scheduler = nullptr;
    uint64_t _id = 0;
};

class Scheduler {
public:
    explicit Scheduler(const Time& time);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Main thread only.
    TimerHandle After(float seconds, std::function<void()> callback, Object* owner = nullptr,
                      TimeKind kind = TimeKind::Scaled);
    // Fires every interval seconds (at most once a frame) until cancelled or its owner dies.
    TimerHandle Every(float intervalSeconds, std::function<void()> callback, Object* owner = nullptr,
                      TimeKind kind = TimeKind::Scaled);
    bool Cancel(uint64_t timerId);
    bool IsActive(uint64_t timerId) const;
    void CancelAllOwnedBy(const Object* owner);
    int ActiveTimerCount() const;

    // Any thread.
    void RunNextFrame(std::function<void()> callback);
    void RunAfter(float realSeconds, std::function<void()> callback);

    // Frame step 5 (Engine).
    void Tick();
    // Drops every timer and queued callback without running them (shutdown).
    void Clear();

private:
    struct Timer {
        uint64_t id = 0;
        std::function<void()> callback;
        Ref<Object> owner;
        bool hasOwner = false;
        TimeKind kind = TimeKind::Scaled;
        double due = 0.0;
        float interval = 0.0f;  // 0 = one-shot
        int64_t createdFrame = 0;
        bool cancelled = false;
    };
    struct Posted {
        std::function<void()> callback;
        float delay = 0.0f;
    };

    TimerHandle Add(float seconds, float interval, std::function<void()> callback, Object* owner, TimeKind kind);
    Timer* FindTimer(uint64_t id);
    const Timer* FindTimer(uint64_t id) const;
    void RunGuarded(std::function<void()>& callback);

    const Time& _time;
    uint64_t _nextId = 1;
    std::vector<Timer> _timers;   // in creation order
    std::vector<Timer> _pending;  // made while Tick runs; merged after it
    bool _ticking = false;

    std::mutex _postedMutex;
    std::vector<Posted> _incoming;  // filled by any thread
    std::vector<Posted> _ready;     // moved out of _incoming at the end of each Tick
    std::vector<Posted> _running;   // swapped with _ready at Tick, so no allocation in steady state
};

}  // namespace engine
