#include "engine/core/BackgroundWork.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<bool> runInline{false};
std::atomic<std::size_t> pending{0};

void RunGuarded(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& e) {
        LogError("background job failed: {}", e.what());
    } catch (...) {
        LogError("background job failed");
    }
}

class Worker {
public:
    Worker() : _thread([this] { Loop(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            pending -= _jobs.size();
            _jobs.clear();
        }
        _wake.notify_one();
        _thread.join();
    }

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
                if (_stopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            RunGuarded(job);
            job = nullptr;  // what the job captured goes before it counts as done
            --pending;
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;  // last: it starts once everything above is ready
};

// Made on first use, after the logging its jobs use (touched first here), so at exit it is joined
// before that logging is torn down.
Worker& SharedWorker() {
    Log::Enabled();
    static Worker worker;
    return worker;
}

}  // namespace

std::size_t BackgroundWork::PendingCount() {
    return pending.load();
}

void BackgroundWork::SetRunInline(bool value) {
    runInline = value;
}

bool BackgroundWork::RunsInline() {
    return runInline.load();
}

void BackgroundWork::Post(std::function<void()> job) {
    if (runInline) {
        RunGuarded(job);
        return;
    }
    ++pending;
    SharedWorker().Post(std::move(job));
}

}  // namespace engine
