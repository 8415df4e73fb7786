/*
 * Fills two parallel vectors, so lines[i] was logged at levels[i]. Logging is switched on down to
 * Debug during the capture, and the destructor removes the sink and restores the enabled flag.
 */
#pragma once
// Captures the engine log lines written while it lives (tests assert what was logged).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() {
        _wasEnabled = engine::Log::Enabled();
        engine::Log::SetEnabled(true);
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.emplace_back(text);
            levels.push_back(level);
        });
    }
    ~LogCapture() {
        engine::Log::SetSink({});
        engine::Log::SetEnabled(_wasEnabled);
    }
    // The sink holds this object's address, so a copy would not receive any lines of its own.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int CountAt(engine::LogLevel level) const {
        int n = 0;
        for (auto l : levels)
            n += l == level ? 1 : 0;
        return n;
    }

    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;

private:
    bool _wasEnabled = true;
};
