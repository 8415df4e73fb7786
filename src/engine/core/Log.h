#pragma once
// Logging. fmt-style helpers here, spdlog behind them in Log.cpp.
//
//   engine::LogInfo("loaded {} songs", count);
//
// Two controls decide what is written:
//   - the global switch SetEnabled (the launch sequence turns it off: nothing is written then);
//   - a forced level from the command line (ForceLevel): lines at that level and above are
//     written whatever the switch says, so a developer can still see them after the launch.
// A silenced line costs one atomic load: the text is not formatted.
#include <atomic>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class LogLevel : int { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Lines below this level are dropped even when enabled (default Debug).
    static void SetMinimumLevel(LogLevel level);
    static void ForceLevel(LogLevel level);
    // The platform layer logs through spdlog's default logger: give it our line format, and the
    // forced level when there is one (else info), so all lines read alike.
    static void AlignDefaultLogger();
    static void ClearForcedLevel();
    static std::optional<LogLevel> ForcedLevel();

    static bool IsOn(LogLevel level) {
        return static_cast<int>(level) >= _threshold.load(std::memory_order_relaxed);
    }
    // Writes a line regardless of the checks (the helpers check first).
    static void Write(LogLevel level, std::string_view text);

    // Replaces the output (tests capture lines); an empty function restores spdlog.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);

    // "debug", "info", "warning"/"warn", "error", "off" (any case).
    static std::optional<LogLevel> ParseLevel(std::string_view text);

private:
    static void Recompute();
    static inline std::atomic<int> _threshold{0};
};

template <class... Args>
void LogAt(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (!Log::IsOn(level)) return;
    Log::Write(level, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(LogLevel::Debug, format, std::forward<Args>(args)...);
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(LogLevel::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(LogLevel::Warning, format, std::forward<Args>(args)...);
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(LogLevel::Error, format, std::forward<Args>(args)...);
}

}  // namespace engine
