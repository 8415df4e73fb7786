// A child process writes both stores in a loop and is killed with SIGKILL at random moments, many
// times. After every kill both stores must open whole, hold for each key the old or the new
// value of the interrupted step, and keep everything the child had reported as written.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/storage/SaveFileStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/support/TempDir.h"

namespace {

using platform::SaveFileStore;
using platform::SqlitePreferenceStore;

constexpr int KEYS = 4;
constexpr int KILLS = 60;
constexpr std::size_t PAYLOAD = 3000;

std::string Key(int k) {
    return "key" + std::to_string(k);
}

// Step n as a value large enough that a torn write would show: "n:" then PAYLOAD letters.
std::string Payload(long n) {
    return std::to_string(n) + ":" + std::string(PAYLOAD, static_cast<char>('a' + n % 26));
}

// The step a value belongs to, or -1 if it is not a whole value.
long StepOf(const std::string& value) {
    const auto colon = value.find(':');
    if (colon == std::string::npos || colon == 0) return -1;
    const long n = std::stol(value.substr(0, colon));
    return value == Payload(n) ? n : -1;
}

[[noreturn]] void WriteForever(const std::filesystem::path& folder, int reportFd) {
    auto opened = SqlitePreferenceStore::Open(folder / "preferences.db");
    if (!opened) ::_exit(3);
    auto& prefs = *opened.Value();
    auto save = SaveFileStore::Open(folder / "prefsData.txt");
    long n = std::max(StepOf(prefs.GetString(Key(0), Payload(0))), 0L);
    while (true) {
        ++n;
        // One frame: every key written, flushed at the end of the frame.
        for (int k = 0; k < KEYS; ++k)
            prefs.SetString(Key(k), Payload(n));
        prefs.SetInt("step", static_cast<std::int32_t>(n));
        if (!prefs.FlushFrame()) ::_exit(4);
        for (int k = 0; k < KEYS; ++k)
            if (!save->SetString(Key(k), Payload(n))) ::_exit(5);
        const std::string line = std::to_string(n) + "\n";
        if (::write(reportFd, line.data(), line.size()) < 0) ::_exit(6);
    }
}

// Reads reports until one whole line has arrived (or a watchdog ends the wait).
void WaitForFirstReport(int fd, std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    char buffer[4096];
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0) continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// The last step the child reported as written to both stores; -1 if none.
long LastReported(int fd, std::string text) {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    long last = -1;
    std::size_t start = 0;
    for (auto end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        last = std::stol(text.substr(start, end - start));
    return last;
}

TEST(StorageCrash, BothStoresSurviveSigkillWholeWithTheOldOrTheNewValue) {
    test::TempDir dir;
    std::mt19937 random(20240917);
    long high = 0;  // the highest step seen so far
    int killsMidWay = 0;
    for (int run = 0; run < KILLS; ++run) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteForever(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Kill inside the writing loop, not while the child is still starting up.
        std::string reports;
        WaitForFirstReport(pipeFds[0], reports);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        const long reported = LastReported(pipeFds[0], reports);
        ::close(pipeFds[0]);

        // Allowed steps: the last reported one or the one after it.
        ASSERT_GE(reported, 0) << "the writer reported nothing";
        const long allowedLow = reported;
        const long allowedHigh = reported + 1;
        SCOPED_TRACE("run " + std::to_string(run) + ", reported " + std::to_string(reported));

        auto opened = SqlitePreferenceStore::Open(dir / "preferences.db");
        ASSERT_TRUE(opened) << opened.ErrorMessage();
        auto& prefs = *opened.Value();
        auto save = SaveFileStore::Open(dir / "prefsData.txt");
        ASSERT_TRUE(save->SetAsidePath().empty()) << "the save file was torn";

        // A frame's flush is one transaction: all its keys move together.
        const long prefsStep = StepOf(prefs.GetString(Key(0), Payload(0)));
        EXPECT_EQ(prefs.GetInt("step"), prefsStep);
        long seenLow = prefsStep, seenHigh = prefsStep;
        for (int k = 0; k < KEYS; ++k) {
            EXPECT_EQ(StepOf(prefs.GetString(Key(k), Payload(0))), prefsStep);
            const long saveStep = StepOf(save->GetString(Key(k), Payload(0)));
            ASSERT_GE(saveStep, 0) << "a save-file value is not whole";
            seenLow = std::min(seenLow, saveStep);
            seenHigh = std::max(seenHigh, saveStep);
        }
        EXPECT_GE(seenLow, allowedLow);
        EXPECT_LE(seenHigh, allowedHigh);
        if (seenLow != seenHigh) ++killsMidWay;
        EXPECT_GE(seenLow, high) << "a step once read back was lost";
        high = seenHigh;
    }
    EXPECT_GT(killsMidWay, 0) << "no kill landed between two writes of a step";
    RecordProperty("stepsWritten", static_cast<int>(high));
    RecordProperty("killsBetweenTwoKeysOfAStep", killsMidWay);
}

}  // namespace
