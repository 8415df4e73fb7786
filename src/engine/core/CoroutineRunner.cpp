/*
 * Runs coroutines out of reusable slots. Start takes over a task's handle and runs it to its first
 * wait; SuspendOn routes that wait into the slot through RecordWait, and the two resume passes
 * continue the coroutines whose wait has ended. _order keeps start order and is walked by index,
 * because a resumed body may start more coroutines and grow it. Releasing a slot changes its
 * generation, so old handles and order entries stop matching, and Compact sweeps those entries
 * once a walk is over.
 */
#include "engine/core/CoroutineRunner.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Guard.h"

namespace engine {

namespace {
// Sums of frame steps drift by a few ulps; a wait of exactly n steps must end on the n-th.
constexpr double TIME_EPSILON = 1e-9;
}  // namespace

namespace detail {
void SuspendOn(PromiseBase& promise, std::coroutine_handle<> handle, const WaitRequest& request) {
    if (promise.slot == nullptr || promise.slot->runner == nullptr) {
        throw std::logic_error("a Task waited outside a coroutine started by StartCoroutine");
    }
    promise.slot->runner->RecordWait(*promise.slot, handle, request);
}
}  // namespace detail

CoroutineRunner::CoroutineRunner(const Time& time) : _time(time) {}

CoroutineRunner::~CoroutineRunner() { StopEverything(); }

detail::CoroutineSlot& CoroutineRunner::AllocateSlot() {
    if (!_freeSlots.empty()) {
        const uint32_t index = _freeSlots.back();
        _freeSlots.pop_back();
        return SlotAt(index);
    }
    // A chunk is added when the count reaches a multiple of SLOTS_PER_CHUNK: slot 256 becomes the
    // first of the second chunk, and the earlier slots keep their addresses.
    if (_slotCount % SLOTS_PER_CHUNK == 0) {
        _chunks.push_back(std::make_unique<detail::CoroutineSlot[]>(SLOTS_PER_CHUNK));
    }
    detail::CoroutineSlot& slot = SlotAt(_slotCount);
    slot.index = _slotCount++;
    return slot;
}

CoroutineHandle CoroutineRunner::Start(Task task, Component* owner) {
    Task::Handle handle = task.Release();
    if (!handle) return {};
    detail::CoroutineSlot& slot = AllocateSlot();
    slot.root = handle;
    slot.leaf = handle;
    slot.rootPromise = &handle.promise();
    slot.runner = this;
    slot.owner = owner;
    slot.wait = {};
    slot.active = true;
    slot.running = false;
    slot.stopRequested = false;
    // Must precede the first Resume, since SuspendOn throws for a promise without a slot.
    handle.promise().slot = &slot;
    _order.push_back(OrderEntry{&slot, slot.generation});
    ++_count;
    // Taken before Resume because the body may run to its end at once. That releases the slot and
    // raises its generation, so IsRunning fails and the caller gets an empty handle.
    const CoroutineHandle result{slot.index, slot.generation};
    Resume(slot);
    return IsRunning(result) ? result : CoroutineHandle{};
}

void CoroutineRunner::RecordWait(detail::CoroutineSlot& slot, std::coroutine_handle<> leaf,
                                 const detail::WaitRequest& request) {
    slot.leaf = leaf;
    slot.wait = request;
    switch (request.kind) {
        case detail::WaitKind::EndOfFrame:
            // ResumeEndOfFrame raises the epoch as it begins, even with no waiters. A wait
            // recorded during pass 5 stores 5, is skipped by that pass and ends in pass 6.
            slot.waitFrame = static_cast<int64_t>(_endOfFrameEpoch);
            ++_endOfFrameWaiters;
            break;
        case detail::WaitKind::ScaledSeconds:
            slot.waitFrame = _time.FrameCount64();
            slot.wakeTime = _time.TimeAsDouble() + request.seconds;
            break;
        case detail::WaitKind::RealSeconds:
            slot.waitFrame = _time.FrameCount64();
            slot.wakeTime = _time.UnscaledTimeAsDouble() + request.seconds;
            break;
        default:
            slot.waitFrame = _time.FrameCount64();
            break;
    }
}

void CoroutineRunner::Resume(detail::CoroutineSlot& slot) {
    // The count has to drop before the wait is cleared, as the wait's kind is the only sign that
    // this slot was counted.
    if (slot.wait.kind == detail::WaitKind::EndOfFrame) --_endOfFrameWaiters;
    slot.wait = {};
    slot.running = true;
    slot.leaf.resume();  // exceptions end up in the promise, never here
    slot.running = false;
    // The root is tested rather than the leaf: an awaited inner task can finish while the root
    // still has work to do.
    if (slot.root.done()) {
        if (slot.rootPromise->exception) {
            try {
                std::rethrow_exception(slot.rootPromise->exception);
            } catch (...) {
                detail::LogCurrentException("a coroutine", slot.owner);
            }
        }
        Release(slot);
    } else if (slot.stopRequested) {
        Release(slot);
    }
}

void CoroutineRunner::Release(detail::CoroutineSlot& slot) {
    if (!slot.active) return;
    slot.active = false;
    // Destroying the frame runs the destructors of its locals, which may call back into the
    // runner. By then the slot is inactive with a new generation, so a nested Stop finds nothing,
    // and it joins the free list only afterwards, so a nested Start cannot reuse it.
    std::coroutine_handle<> root = slot.root;
    slot.root = {};
    slot.leaf = {};
    slot.rootPromise = nullptr;
    slot.owner = nullptr;
    if (slot.wait.kind == detail::WaitKind::EndOfFrame) --_endOfFrameWaiters;
    slot.wait = {};
    ++slot.generation;
    // Zero is skipped on wraparound: 4294967295 is followed by 1.
    if (slot.generation == 0) slot.generation = 1;
    --_count;
    _needsCompact = true;
    // Destroying the root destroys the awaited chain with it (children live in its frame).
    if (root) root.destroy();
    _freeSlots.push_back(slot.index);
}

bool CoroutineRunner::Stop(CoroutineHandle handle) {
    if (!IsRunning(handle)) return false;
    detail::CoroutineSlot& slot = SlotAt(handle.index);
    if (slot.running) {
        slot.stopRequested = true;  // its frame is on the stack: destroy it once it suspends
        return true;
    }
    Release(slot);
    return true;
}

void CoroutineRunner::StopAll(const Component* owner) {
    if (owner == nullptr) return;
    for (size_t i = 0; i < _order.size(); ++i) {
        // Copied, because destructors run by Release may start coroutines and make _order
        // reallocate.
        const OrderEntry entry = _order[i];
        detail::CoroutineSlot& slot = *entry.slot;
        if (!slot.active || slot.generation != entry.generation || slot.owner != owner) continue;
        if (slot.running) {
            slot.stopRequested = true;
        } else {
            Release(slot);
        }
    }
}

void CoroutineRunner::StopEverything() {
    for (uint32_t i = 0; i < _slotCount; ++i) {
        detail::CoroutineSlot& slot = SlotAt(i);
        if (slot.active && !slot.running) Release(slot);
        // Only a slot that is on the call stack is still active here; Resume releases it when it
        // next suspends or ends.
        if (slot.active) slot.stopRequested = true;
    }
    Compact();
}

bool CoroutineRunner::IsRunning(CoroutineHandle handle) const {
    if (!handle || handle.index >= _slotCount) return false;
    const detail::CoroutineSlot& slot = SlotAt(handle.index);
    // A coroutine told to stop while running already counts as ended, so a second Stop returns
    // false.
    return slot.active && slot.generation == handle.generation && !slot.stopRequested;
}

int CoroutineRunner::CountOwnedBy(const Component* owner) const {
    int count = 0;
    for (const OrderEntry& entry : _order) {
        if (entry.slot->active && entry.slot->generation == entry.generation && entry.slot->owner == owner &&
            !entry.slot->stopRequested) {
            ++count;
        }
    }
    return count;
}

// The frame comparison keeps timed, next-frame and Until waits from ending in the frame they
// began, even for zero seconds. A wait of 0.5 begun at time 10.0 ends in the first later frame
// whose time reaches 10.5, within TIME_EPSILON.
bool CoroutineRunner::IsReady(const detail::CoroutineSlot& slot, bool& failed) const {
    const int64_t frame = _time.FrameCount64();
    switch (slot.wait.kind) {
        case detail::WaitKind::NextFrame:
            return slot.waitFrame < frame;
        case detail::WaitKind::ScaledSeconds:
            return slot.waitFrame < frame && _time.TimeAsDouble() + TIME_EPSILON >= slot.wakeTime;
        case detail::WaitKind::RealSeconds:
            return slot.waitFrame < frame && _time.UnscaledTimeAsDouble() + TIME_EPSILON >= slot.wakeTime;
        case detail::WaitKind::Until: {
            if (slot.waitFrame >= frame) return false;
            bool result = false;
            // When Guarded reports failure the result is ignored, and ResumeReady releases the
            // coroutine instead of asking again every frame.
            failed = !detail::Guarded("a coroutine's Until condition", slot.owner,
                                      [&] { result = (*slot.wait.predicate)(); });
            return result;
        }
        case detail::WaitKind::Completion:
            // There is no frame test here: a wait begun in this frame's Update can end in this
            // frame's pass if the completion is already done.
            return slot.wait.completionState->load(std::memory_order_acquire) == detail::COMPLETION_DONE;
        case detail::WaitKind::EndOfFrame:
        case detail::WaitKind::None:
            return false;
    }
    return false;
}

void CoroutineRunner::ResumeReady() {
    // Coroutines started during the walk have just run; they wait for a later frame anyway.
    const size_t count = _order.size();
    for (size_t i = 0; i < count; ++i) {
        const OrderEntry entry = _order[i];
        detail::CoroutineSlot& slot = *entry.slot;
        if (!slot.active || slot.generation != entry.generation || slot.running) continue;
        if (slot.owner != nullptr && slot.owner->IsDestroying()) continue;  // ends at the flush
        bool failed = false;
        const bool ready = IsReady(slot, failed);
        if (failed) {
            Release(slot);
        } else if (ready) {
            Resume(slot);
        }
    }
    if (_needsCompact) Compact();
}

void CoroutineRunner::ResumeEndOfFrame() {
    ++_endOfFrameEpoch;
    if (_endOfFrameWaiters == 0) return;  // the common frame: nobody waits here
    const size_t count = _order.size();
    for (size_t i = 0; i < count; ++i) {
        const OrderEntry entry = _order[i];
        detail::CoroutineSlot& slot = *entry.slot;
        if (!slot.active || slot.generation != entry.generation || slot.running) continue;
        if (slot.wait.kind != detail::WaitKind::EndOfFrame) continue;
        if (slot.waitFrame >= static_cast<int64_t>(_endOfFrameEpoch)) continue;  // began during this pass
        if (slot.owner != nullptr && slot.owner->IsDestroying()) continue;
        Resume(slot);
    }
    if (_needsCompact) Compact();
}

void CoroutineRunner::Compact() {
    // The generation is checked too, since a slot reused after release is active again under a
    // newer entry.
    std::erase_if(_order, [](const OrderEntry& e) { return !e.slot->active || e.slot->generation != e.generation; });
    _needsCompact = false;
}

}  // namespace engine
