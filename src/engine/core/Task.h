#pragma once
// Task: the engine's coroutine type (C++20). A Task is lazy: nothing runs until it is handed to
// StartCoroutine (which runs the body at once up to its first suspension) or awaited by another
// Task (which runs it to its end before going on, with no frame in between).
//
//   engine::Task Blink(Ref<GameObject> target) {
//       co_await engine::Seconds(0.5f);          // scaled time
//       co_await engine::NextFrame();
//       int n = co_await CountTo(3);             // a TaskOf<int>
//       co_await engine::Until([&] { return ready; });
//   }
//
// Awaitables and when they resume (see Engine::RunFrame):
//   NextFrame      step 4 of the next frame
//   Seconds(s)     step 4 of the first later frame at which scaled time has moved on by s
//   RealSeconds(s) the same in unscaled real time
//   Until(pred)    step 4 of the first later frame at which pred() is true (tested once a frame)
//   EndOfFrame     step 8 of the current frame (or the next one when awaited after step 8);
//                  one const object may be shared and awaited by every coroutine
//   a Task         at once; its result (or exception) comes back to the awaiter
//   a Completion   step 4 of the first frame after outside code completed it (Completion.h)
// An awaitable's object must outlive the suspension: temporaries in the co_await expression do.
// But g++ 12 destroys the captures of a temporary awaitable's lambda twice (a compiler fault seen
// under valgrind): when the lambda captures anything with a destructor (a shared_ptr, a string),
// name the awaitable first: `auto ready = Until([p] {...}); co_await ready;`.
// A lambda coroutine keeps its captures in the lambda object, not in the coroutine frame: keep the
// lambda alive while the coroutine runs, or prefer member functions and by-value parameters
// (parameters are copied into the frame).
// Waits only work inside a coroutine started by a CoroutineRunner (StartCoroutine).
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, Completion };

struct CoroutineSlot;

// What a suspended coroutine waits for; the runner stores it in the coroutine's slot.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    const std::function<bool()>* predicate = nullptr;
    const std::atomic<int>* completionState = nullptr;
};

struct PromiseBase {
    CoroutineSlot* slot = nullptr;          // the root coroutine's slot, shared down the chain
    std::coroutine_handle<> continuation;  // the awaiting parent, if any
    std::exception_ptr exception;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            std::coroutine_handle<> parent = self.promise().continuation;
            return parent ? parent : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

// Records the wait in the slot of the coroutine chain (CoroutineRunner.cpp). Throws
// std::logic_error when the coroutine is not run by a runner.
void SuspendOn(PromiseBase& promise, std::coroutine_handle<> handle, const WaitRequest& request);

template <class T>
struct TaskValue {
    std::optional<T> value;
    void return_value(T v) { value = std::move(v); }
};
template <>
struct TaskValue<void> {
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] BasicTask {
public:
    struct promise_type : detail::PromiseBase, detail::TaskValue<T> {
        BasicTask get_return_object() {
            return BasicTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    BasicTask() = default;
    BasicTask(BasicTask&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    BasicTask& operator=(BasicTask&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    BasicTask(const BasicTask&) = delete;
    BasicTask& operator=(const BasicTask&) = delete;
    ~BasicTask() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return _handle && _handle.done(); }

    // The runner takes the frame over.
    Handle Release() { return std::exchange(_handle, {}); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().slot = parent.promise().slot;
            child.promise().continuation = parent;
            return child;
        }
        T await_resume() {
            if (!child) throw std::logic_error("awaited an empty Task");
            if (child.promise().exception) std::rethrow_exception(child.promise().exception);
            if constexpr (!std::is_void_v<T>) return std::move(*child.promise().value);
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_handle}; }

private:
    explicit BasicTask(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

using Task = BasicTask<void>;
template <class T>
using TaskOf = BasicTask<T>;

// Identifies a running coroutine; empty once it has ended.
struct CoroutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = empty
    explicit operator bool() const { return generation != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// ---- awaitables -------------------------------------------------------------------------------

namespace detail {
template <detail::WaitKind KIND>
struct FrameWait {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        SuspendOn(h.promise(), h, WaitRequest{KIND});
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::FrameWait<detail::WaitKind::NextFrame> {};
struct EndOfFrame : detail::FrameWait<detail::WaitKind::EndOfFrame> {};

// Scaled game time (follows Time's time scale).
struct Seconds {
    explicit Seconds(float secondsToWait) : seconds(secondsToWait) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        SuspendOn(h.promise(), h, detail::WaitRequest{detail::WaitKind::ScaledSeconds, seconds});
    }
    void await_resume() const noexcept {}
};

// Unscaled real time.
struct RealSeconds {
    explicit RealSeconds(float secondsToWait) : seconds(secondsToWait) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        SuspendOn(h.promise(), h, detail::WaitRequest{detail::WaitKind::RealSeconds, seconds});
    }
    void await_resume() const noexcept {}
};

// Resumes once pred() holds, tested once a frame from the next frame on. An exception from pred
// ends the coroutine (logged).
class Until {
public:
    explicit Until(std::function<bool()> pred) : _predicate(std::move(pred)) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        SuspendOn(h.promise(), h, detail::WaitRequest{detail::WaitKind::Until, 0.0, &_predicate});
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _predicate;
};

}  // namespace engine

#include "engine/core/Completion.h"
