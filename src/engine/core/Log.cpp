/*
 * Folds the global switch, the minimum level and the forced level into one atomic threshold, which
 * the header's inline check reads without a lock. The setters that affect it change the shared
 * state under its mutex and call Recompute before letting go, so threshold and state stay in step.
 * Write takes the same mutex and hands the line to the sink if one is set, else to an spdlog
 * logger made on first use.
 */
#include "engine/core/Log.h"

#include <cctype>
#include <mutex>
#include <string>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr const char* LINE_PATTERN = "[%H:%M:%S.%e] [%^%l%$] %v";
struct LogState {
    std::mutex mutex;
    bool enabled = true;
    LogLevel minimum = LogLevel::Debug;
    std::optional<LogLevel> forced;
    Log::Sink sink;
    std::shared_ptr<spdlog::logger> logger;
};

// A function-local static is built on first call, so logging works even from another file's static
// initializers.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: break;
    }
    return spdlog::level::off;
}

// The caller holds the state's mutex, as the first call creates the logger.
std::shared_ptr<spdlog::logger>& Logger(LogState& state) {
    if (!state.logger) {
        state.logger = spdlog::stderr_color_mt("lyricanto");
        state.logger->set_level(spdlog::level::trace);  // our own threshold decides
        state.logger->set_pattern(LINE_PATTERN);
    }
    return state.logger;
}
}  // namespace

// Call with the mutex held. A forced level beats both other settings: with the switch off and
// Warning forced the threshold is 2, so Error (3) passes and Info (1) does not. Switched off with
// nothing forced, it is 4, above every level that prints.
void Log::Recompute() {
    LogState& state = State();
    int threshold = static_cast<int>(LogLevel::Off);
    if (state.forced) {
        threshold = static_cast<int>(*state.forced);
    } else if (state.enabled) {
        threshold = static_cast<int>(state.minimum);
    }
    _threshold.store(threshold, std::memory_order_relaxed);
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
    Recompute();
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
    Recompute();
}

void Log::ForceLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().forced = level;
    Recompute();
}

void Log::ClearForcedLevel() {
    std::lock_guard lock(State().mutex);
    State().forced.reset();
    Recompute();
}

std::optional<LogLevel> Log::ForcedLevel() {
    std::lock_guard lock(State().mutex);
    return State().forced;
}

void Log::AlignDefaultLogger() {
    std::lock_guard lock(State().mutex);
    spdlog::set_pattern(LINE_PATTERN);
    spdlog::set_level(State().forced ? ToSpd(*State().forced) : spdlog::level::info);
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view text) {
    // Off passes IsOn at any threshold, being the highest value, so it has to be dropped here.
    if (level == LogLevel::Off) return;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        // The sink runs with the mutex held, and the mutex is not recursive: a sink must not log
        // or call the setters.
        state.sink(level, text);
        return;
    }
    // The text goes in as an argument, so braces inside it are not parsed as a format.
    Logger(state)->log(ToSpd(level), "{}", text);
}

std::optional<LogLevel> Log::ParseLevel(std::string_view text) {
    std::string lower;
    // std::tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "debug") return LogLevel::Debug;
    if (lower == "info") return LogLevel::Info;
    if (lower == "warning" || lower == "warn") return LogLevel::Warning;
    if (lower == "error") return LogLevel::Error;
    if (lower == "off" || lower == "none") return LogLevel::Off;
    return std::nullopt;
}

}  // namespace engine
