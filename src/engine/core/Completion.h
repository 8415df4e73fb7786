#pragma once
// Completion<T>: a one-shot result that outside code (the HTTP client, a platform callback)
// completes, and a coroutine awaits:
//
//   engine::Completion<HttpResult> done;
//   client.Get(url, [done](HttpResult r) { done.Complete(std::move(r)); });
//   HttpResult r = co_await done;
//
// Copies share one state. The first Complete wins; later ones are ignored. Complete may be called
// from any thread (the value is published with release/acquire); the awaiting coroutine resumes on
// the main thread at step 4 of the next frame. Awaiting an already completed Completion does not
// suspend. Every awaiter receives a copy of the value.
#include <atomic>
#include <coroutine>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Task.h"

namespace engine {

namespace detail {
inline constexpr int COMPLETION_EMPTY = 0;
inline constexpr int COMPLETION_WRITING = 1;
inline constexpr int COMPLETION_DONE = 2;

template <class T>
struct CompletionState {
    std::atomic<int> state{COMPLETION_EMPTY};
    std::optional<T> value;
};
template <>
struct CompletionState<void> {
    std::atomic<int> state{COMPLETION_EMPTY};
};
}  // namespace detail

template <class T = void>
class Completion {
public:
    Completion() : _state(std::make_shared<detail::CompletionState<T>>()) {}

    // True for the call that completed it.
    template <class U = T>
        requires(!std::is_void_v<U>)
    bool Complete(U value) const {
        int expected = detail::COMPLETION_EMPTY;
        if (!_state->state.compare_exchange_strong(expected, detail::COMPLETION_WRITING)) return false;
        _state->value = std::move(value);
        _state->state.store(detail::COMPLETION_DONE, std::memory_order_release);
        return true;
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool Complete() const {
        int expected = detail::COMPLETION_EMPTY;
        return _state->state.compare_exchange_strong(expected, detail::COMPLETION_DONE);
    }

    bool IsCompleted() const {
        return _state->state.load(std::memory_order_acquire) == detail::COMPLETION_DONE;
    }

    struct Awaiter {
        std::shared_ptr<detail::CompletionState<T>> state;
        bool await_ready() const noexcept {
            return state->state.load(std::memory_order_acquire) == detail::COMPLETION_DONE;
        }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const {
            detail::SuspendOn(h.promise(), h,
                              detail::WaitRequest{detail::WaitKind::Completion, 0.0, nullptr, &state->state});
        }
        T await_resume() const {
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

private:
    std::shared_ptr<detail::CompletionState<T>> _state;
};

}  // namespace engine
