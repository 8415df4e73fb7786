#pragma once
// Runs the coroutines of one Engine: starts them, keeps what each waits for, and resumes them at
// the frame steps the Engine calls. Components reach it through StartCoroutine.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class Component;
class CoroutineRunner;
class Time;

namespace detail {
struct CoroutineSlot {
    std::coroutine_handle<> root;  // owned: destroying it destroys the whole awaited chain
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine, resumed when the wait ends
    PromiseBase* rootPromise = nullptr;
    CoroutineRunner* runner = nullptr;
    Component* owner = nullptr;  // null: owned by the engine itself
    WaitRequest wait;
    int64_t waitFrame = 0;  // frame in which the wait began (end-of-frame pass for EndOfFrame)
    double wakeTime = 0.0;  // for timed waits, in the wait's own time base
    uint32_t index = 0;
    uint32_t generation = 1;
    bool active = false;
    bool running = false;        // on the call stack right now
    bool stopRequested = false;  // stopped while running: destroyed once it suspends
};
}  // namespace detail

class CoroutineRunner {
public:
    explicit CoroutineRunner(const Time& time);
    ~CoroutineRunner();
    CoroutineRunner(const CoroutineRunner&) = delete;
    CoroutineRunner& operator=(const CoroutineRunner&) = delete;

    // Runs the body at once up to its first suspension. An empty handle comes back when the task
    // is empty or already ran to its end.
    CoroutineHandle Start(Task task, Component* owner = nullptr);
    // Ends the coroutine: its frames are destroyed (at once, or when it next suspends if it is
    // the one running). False when it had already ended.
    bool Stop(CoroutineHandle handle);
    void StopAll(const Component* owner);
    // Every coroutine, engine-owned ones too (shutdown).
    void StopEverything();
    bool IsRunning(CoroutineHandle handle) const;
    int Count() const { return _count; }
    int CountOwnedBy(const Component* owner) const;

    // Frame step 4: next frame, seconds, real seconds, conditions, completions.
    void ResumeReady();
    // Frame step 8: end-of-frame waits.
    void ResumeEndOfFrame();

    // Used by the awaitables (through detail::SuspendOn).
    void RecordWait(detail::CoroutineSlot& slot, std::coroutine_handle<> leaf, const detail::WaitRequest& request);

private:
    detail::CoroutineSlot& AllocateSlot();
    void Resume(detail::CoroutineSlot& slot);
    void Release(detail::CoroutineSlot& slot);
    bool IsReady(const detail::CoroutineSlot& slot, bool& failed) const;
    void Compact();

    const Time& _time;
    // Slots live in fixed chunks: stable addresses for the promises, and neighbours in memory
    // for the per-frame walk.
    static constexpr uint32_t SLOTS_PER_CHUNK = 256;
    detail::CoroutineSlot& SlotAt(uint32_t index) const {
        return _chunks[index / SLOTS_PER_CHUNK][index % SLOTS_PER_CHUNK];
    }
    std::vector<std::unique_ptr<detail::CoroutineSlot[]>> _chunks;
    uint32_t _slotCount = 0;
    int _endOfFrameWaiters = 0;
    std::vector<uint32_t> _freeSlots;
    struct OrderEntry {
        detail::CoroutineSlot* slot;
        uint32_t generation;  // stale once the slot is released
    };
    std::vector<OrderEntry> _order;  // start order; stale entries are swept
    uint64_t _endOfFrameEpoch = 0;   // counts end-of-frame passes
    int _count = 0;
    bool _needsCompact = false;
};

}  // namespace engine
