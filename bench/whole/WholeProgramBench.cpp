// The whole program, timed from outside its frame loop: the real game boots from its command
// line (RunProgram) and a hook after every frame measures it and, for the soak, plays it.
//
//   lyricanto_whole_bench quiz FRAMES -- GAME OPTIONS...   start-up, then FRAMES frames of the
//                                                         quiz screen: mean and 99th-percentile
//                                                         frame time, CPU per frame, peak memory
//   lyricanto_whole_bench idle SECONDS -- GAME OPTIONS...  a paced window left alone on the quiz
//                                                         screen: share of one core it uses
//   lyricanto_whole_bench soak QUESTIONS -- GAME OPTIONS... answers that many questions as a player
//                                                         would: memory at start and end, time per
//                                                         question
//
// bench/whole-program.sh runs all of them against a local dev server and prints the table.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "game/quiz/GameManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double ThreadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double RssMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Whether the quiz shows a question that can be answered now.
engine::GameObject* RightAnswerButton(engine::UiSystem& ui) {
    GameManager* quiz = GameManager::Instance();
    if (!quiz || quiz->rightMusicName.empty()) return nullptr;
    return engine::UiAutomation(ui).FindClickableByText(quiz->rightMusicName);
}

struct Run {
    Clock::time_point start = Clock::now();
    double firstDrawnMs = -1.0;
    bool window = false;
};

int MeasureQuiz(int frames, const std::vector<std::string>& gameArgs) {
    Run run;
    std::vector<double> frameMs;
    frameMs.reserve(size_t(frames));
    Clock::time_point last;
    double cpuStart = 0.0;
    double processCpuStart = 0.0;
    Clock::time_point measureStart;
    uint64_t presentedStart = 0;
    uint64_t presentedEnd = 0;
    bool measuring = false;
    int64_t waited = 0;
    app::ProgramHooks hooks;
    hooks.afterFrame = [&](engine::Engine& engine, engine::UiSystem& ui) {
        const Clock::time_point now = Clock::now();
        run.window = !ui.GetDisplay().IsHeadless();
        if (run.firstDrawnMs < 0.0 && (!run.window || ui.PresentedFrames() > 0))
            run.firstDrawnMs = Seconds(now - run.start) * 1000.0;
        if (!measuring) {
            // A quarter of a second after the question is up, so its entrance is over.
            if (RightAnswerButton(ui) && ++waited > 15) {
                measuring = true;
                cpuStart = ThreadCpuSeconds();
                processCpuStart = ProcessCpuSeconds();
                presentedStart = ui.PresentedFrames();
                measureStart = now;
            }
            if (engine.GetTime().UnscaledTimeAsDouble() > 120.0) {
                std::fprintf(stderr, "no question within 120 s of game time\n");
                engine.RequestQuit();
            }
        } else {
            frameMs.push_back(Seconds(now - last) * 1000.0);
            if (int(frameMs.size()) >= frames) {
                presentedEnd = ui.PresentedFrames();
                engine.RequestQuit();
            }
        }
        last = now;
    };
    const int status = app::RunProgram(gameArgs, hooks);
    if (frameMs.empty()) return status ? status : 1;
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const double processCpu = ProcessCpuSeconds() - processCpuStart;
    const double wall = Seconds(last - measureStart);
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0.0;
    for (double ms : frameMs)
        sum += ms;
    const double p99 = sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.99))];
    std::printf("mode %s\n", run.window ? "window" : "headless");
    std::printf("start to first drawn frame: %.1f ms\n", run.firstDrawnMs);
    std::printf("frames measured: %zu in %.3f s (%.0f frames/s)\n", frameMs.size(), wall,
                double(frameMs.size()) / wall);
    std::printf("frame time: mean %.3f ms, p99 %.3f ms\n", sum / double(frameMs.size()), p99);
    std::printf("CPU per frame: main thread %.2f us, whole process %.2f us\n",
                cpu * 1e6 / double(frameMs.size()), processCpu * 1e6 / double(frameMs.size()));
    if (run.window)
        std::printf("frames presented: %llu\n", (unsigned long long)(presentedEnd - presentedStart));
    std::printf("peak resident memory: %.1f MB\n", PeakRssMb());
    return status;
}

// A paced window left alone: first on the quiz screen (its record turns), then on the task tab,
// where nothing moves.
int MeasureIdle(double seconds, const std::vector<std::string>& gameArgs) {
    struct Phase {
        const char* name;
        Clock::time_point start;
        double cpuStart = 0.0;
        uint64_t presentedStart = 0;
        int64_t frames = 0;
        double cpu = 0.0;
        uint64_t presented = 0;
    };
    Phase phases[2] = {{"quiz screen, its record turning", {}}, {"task tab, nothing moving", {}}};
    constexpr int SETTLING = 2;
    int phase = -1;  // waiting for the question, then 0, SETTLING, 1
    int waited = 0;
    app::ProgramHooks hooks;
    hooks.afterFrame = [&](engine::Engine& engine, engine::UiSystem& ui) {
        const Clock::time_point now = Clock::now();
        auto begin = [&](int next) {
            phase = next;
            phases[phase].start = now;
            phases[phase].cpuStart = ProcessCpuSeconds();
            phases[phase].presentedStart = ui.PresentedFrames();
        };
        if (phase < 0) {
            // Two seconds after the question is up: its entrance and the clip's start are over.
            if (RightAnswerButton(ui) && ++waited > 120) begin(0);
            return;
        }
        if (phase == SETTLING) {
            // A second for the page change, then the task tab is measured.
            if (++waited > 60) begin(1);
            return;
        }
        Phase& p = phases[phase];
        ++p.frames;
        if (Seconds(now - p.start) < seconds) return;
        p.cpu = ProcessCpuSeconds() - p.cpuStart;
        p.presented = ui.PresentedFrames() - p.presentedStart;
        if (phase == 1) {
            engine.RequestQuit();
            return;
        }
        engine::Scene* scene = engine.Scenes().GetActiveScene();
        engine::GameObject* tab = scene ? scene->FindByPath("QuizCanvas/TabBar/Tab2") : nullptr;
        if (!tab) {
            std::fprintf(stderr, "no task tab to switch to\n");
            engine.RequestQuit();
            return;
        }
        engine::UiAutomation(ui).Tap(*tab);
        waited = 0;
        phase = SETTLING;
    };
    const int status = app::RunProgram(gameArgs, hooks);
    for (const Phase& p : phases) {
        if (p.frames == 0) continue;
        std::printf("idle window, %s, %.1f s: %lld frames, %llu presented, %.1f %% of one core\n", p.name,
                    seconds, (long long)p.frames, (unsigned long long)p.presented, p.cpu / seconds * 100.0);
    }
    std::printf("peak resident memory: %.1f MB\n", PeakRssMb());
    return phases[1].frames > 0 ? status : 1;
}

// Plays question after question: the right title (every fourth time a wrong one), then whatever
// closes the result; takes the energy video when the energy runs out.
class SoakPlayer {
public:
    explicit SoakPlayer(int questions) : _questions(questions) {}

    void AfterFrame(engine::Engine& engine, engine::UiSystem& ui) {
        const double now = engine.GetTime().UnscaledTimeAsDouble();
        if (now < _nextAction) return;
        engine::UiAutomation automation(ui);
        for (const char* closer : {"直接领取", "下一首", "领取20体力"}) {
            if (engine::GameObject* button = automation.FindClickableByText(closer)) {
                automation.Tap(*button);
                _awaitingResult = false;
                Acted(now);
                return;
            }
        }
        GameManager* quiz = GameManager::Instance();
        // A lost question shows its right title for a while; taps then do nothing.
        if (quiz && !quiz->rightMusicName.empty() && !_awaitingResult && !quiz->IsShowingRightAnswer()) {
            if (engine::GameObject* right = automation.FindClickableByText(quiz->rightMusicName)) {
                automation.Tap(*PickAnswer(automation, *quiz, right));
                _awaitingResult = true;
                Answered(engine);
                Acted(now);
                return;
            }
        }
        if (now - _lastAction > 60.0) {
            std::fprintf(stderr, "the soak is stuck after %d questions (nothing to tap for 60 s)\n", _count);
            _stuck = true;
            if (const char* shot = std::getenv("SOAK_STUCK_SCREENSHOT")) (void)ui.Screenshot(shot);
            engine.RequestQuit();
        }
    }

    int Count() const { return _count; }
    bool Stuck() const { return _stuck; }
    double RssAt(size_t i) const { return i < _rss.size() ? _rss[i] : -1.0; }
    const std::vector<double>& Rss() const { return _rss; }
    double WallSeconds() const { return Seconds(_lastQuestion - _firstQuestion); }

private:
    // Every fourth question a wrong title (another of the four labels), else the right one.
    engine::GameObject* PickAnswer(engine::UiAutomation& automation, GameManager& quiz,
                                   engine::GameObject* right) {
        if (_count % 4 != 3) return right;
        for (const auto& label : quiz.texts) {
            const engine::Text* text = label.Get();
            if (!text || text->text == quiz.rightMusicName) continue;
            if (engine::GameObject* wrong = automation.FindClickableByText(text->text)) return wrong;
        }
        return right;
    }
    void Answered(engine::Engine& engine) {
        const Clock::time_point now = Clock::now();
        if (_count == 0) _firstQuestion = now;
        _lastQuestion = now;
        ++_count;
        if (_count == 1 || _count % 100 == 0) _rss.push_back(RssMb());
        if (_count >= _questions) engine.RequestQuit();
    }
    void Acted(double now) {
        _lastAction = now;
        _nextAction = now + 0.5;
    }

    int _questions;
    int _count = 0;
    bool _stuck = false;
    double _nextAction = 0.0;
    double _lastAction = 0.0;
    bool _awaitingResult = false;  // answered; a result panel's button comes next
    std::vector<double> _rss;      // after question 1, then every 100
    Clock::time_point _firstQuestion;
    Clock::time_point _lastQuestion;
};

int Soak(int questions, const std::vector<std::string>& gameArgs) {
    SoakPlayer player(questions);
    app::ProgramHooks hooks;
    const double startRss = RssMb();
    hooks.afterFrame = [&](engine::Engine& engine, engine::UiSystem& ui) { player.AfterFrame(engine, ui); };
    const Clock::time_point start = Clock::now();
    const int status = app::RunProgram(gameArgs, hooks);
    const double total = Seconds(Clock::now() - start);
    std::printf("soak: %d questions answered in %.1f s (%.2f ms a question)%s\n", player.Count(), total,
                player.Count() ? player.WallSeconds() * 1000.0 / player.Count() : 0.0,
                player.Stuck() ? ", STUCK" : "");
    std::printf("resident memory: before start %.1f MB", startRss);
    const std::vector<double>& rss = player.Rss();
    if (!rss.empty()) std::printf(", question 1 %.1f MB", rss.front());
    if (rss.size() > 1) std::printf(", question 100 %.1f MB", rss[1]);
    if (rss.size() > 2) std::printf(", question %zu %.1f MB", (rss.size() - 1) * 100, rss.back());
    std::printf("\nresident memory every 100 questions (MB):");
    for (size_t i = 1; i < rss.size(); ++i)
        std::printf(" %.1f", rss[i]);
    std::printf("\npeak resident memory: %.1f MB\n", PeakRssMb());
    return player.Stuck() ? 1 : status;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: lyricanto_whole_bench quiz FRAMES | idle SECONDS | soak QUESTIONS -- GAME OPTIONS...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string(argv[3]) != "--") return Usage();
    const std::string mode = argv[1];
    const double amount = std::atof(argv[2]);
    if (amount <= 0.0) return Usage();
    std::vector<std::string> gameArgs(argv + 4, argv + argc);
    if (mode == "quiz") return MeasureQuiz(int(amount), gameArgs);
    if (mode == "idle") return MeasureIdle(amount, gameArgs);
    if (mode == "soak") return Soak(int(amount), gameArgs);
    return Usage();
}
