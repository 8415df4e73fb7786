#pragma once
// Work too long for a frame (decoding and measuring a downloaded song: tens of milliseconds),
// done on one worker thread while the frames go on. The result comes back through a Completion,
// so a coroutine simply awaits it:
//
//   platform::Result<AudioClipPtr> clip = co_await engine::BackgroundWork::Run<...>([bytes] { ... });
//
// Jobs run one at a time in the order they were posted. A job must own everything it touches
// (capture by value): the coroutine that posted it may be gone by the time it runs, and the
// job's result is then simply dropped. At process exit the worker finishes the job it is on and
// drops the rest.
//
// Tests that count frames exactly can run jobs inline (at once, in the caller), which makes the
// result ready before Run returns.
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Completion.h"

namespace engine {

class BackgroundWork {
public:
    template <class T, class Job>
    static Completion<T> Run(Job job) {
        Completion<T> done;
        Post([done, job = std::move(job)]() mutable { done.Complete(job()); });
        return done;
    }

    // Jobs posted and not yet finished (the app paces fast-forwarded frames by it).
    static std::size_t PendingCount();

    static void SetRunInline(bool runInline);
    static bool RunsInline();

private:
    static void Post(std::function<void()> job);
};

// Runs jobs inline for one scope.
class ScopedInlineBackgroundWork {
public:
    ScopedInlineBackgroundWork() : _previous(BackgroundWork::RunsInline()) {
        BackgroundWork::SetRunInline(true);
    }
    ~ScopedInlineBackgroundWork() { BackgroundWork::SetRunInline(_previous); }
    ScopedInlineBackgroundWork(const ScopedInlineBackgroundWork&) = delete;
    ScopedInlineBackgroundWork& operator=(const ScopedInlineBackgroundWork&) = delete;

private:
    bool _previous;
};

}  // namespace engine
