/*
 * Checks the two ways BackgroundWork runs a job: on another thread in posting order, or at once on
 * the caller's thread while a ScopedInlineBackgroundWork is alive. Results come back through a
 * Completion, which the tests poll and then read by calling its awaiter directly, without a
 * coroutine. PendingCount ties the two together, as it must return to zero in both modes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/BackgroundWork.h"

namespace {

using engine::BackgroundWork;
using Clock = std::chrono::steady_clock;

// Gives up after ten seconds and returns false, so a stuck job fails the test instead of hanging
// it.
template <class T>
bool WaitFor(const engine::Completion<T>& done) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!done.IsCompleted() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done.IsCompleted();
}

TEST(BackgroundWork, JobsRunOffTheCallingThreadInOrderAndAreCountedUntilDone) {
    ASSERT_FALSE(BackgroundWork::RunsInline());
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> release{false};
    // The first job holds the worker, so the second is still waiting behind it.
    auto first = BackgroundWork::Run<std::thread::id>([&release] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::this_thread::get_id();
    });
    // Yields 2 only if the first job has completed by the time this one starts.
    auto second = BackgroundWork::Run<int>([first] { return first.IsCompleted() ? 2 : -1; });
    // The running job counts as pending, as does the waiting one.
    EXPECT_EQ(BackgroundWork::PendingCount(), 2u);
    EXPECT_FALSE(first.IsCompleted());
    release = true;
    ASSERT_TRUE(WaitFor(second));
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_NE(first.operator co_await().await_resume(), caller);
    EXPECT_EQ(second.operator co_await().await_resume(), 2) << "jobs run in the order they were posted";
    // The count may drop a moment after the result is visible, so it is polled.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (BackgroundWork::PendingCount() > 0 && Clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(BackgroundWork::PendingCount(), 0u);
}

TEST(BackgroundWork, InlineJobsAreDoneBeforeRunReturns) {
    engine::ScopedInlineBackgroundWork inlineWork;
    const std::thread::id caller = std::this_thread::get_id();
    auto done = BackgroundWork::Run<std::thread::id>([] { return std::this_thread::get_id(); });
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_EQ(done.operator co_await().await_resume(), caller);
    EXPECT_EQ(BackgroundWork::PendingCount(), 0u);
}

}  // namespace
