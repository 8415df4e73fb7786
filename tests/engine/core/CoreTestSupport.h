#pragma once
// Shared by the engine core tests: an engine on a manual clock (1/60 s a frame) and a component
// that writes every lifecycle call into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace coretest {

using Journal = std::vector<std::string>;

inline std::unique_ptr<engine::Engine> MakeEngine(double step = 1.0 / 60.0) {
    return std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(step));
}

class Recorder : public engine::Behaviour {
public:
    Recorder(Journal* journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void Note(const std::string& what) { _journal->push_back(_tag + "." + what); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    Journal* _journal;
    std::string _tag;
};

// Captures log lines for the duration of a test.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    bool Contains(std::string_view fragment) const {
        for (const auto& line : lines) {
            if (line.second.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

}  // namespace coretest
