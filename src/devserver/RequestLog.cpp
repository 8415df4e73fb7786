/*
 * Builds timestamped log lines and writes them to standard error one at a time. Write and Note
 * both pass their free text through Printable and end in WriteLine, whose mutex keeps lines from
 * different threads apart.
 */
#include "devserver/RequestLog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace devserver {
namespace {

std::mutex& LogMutex() {
    // A function-local static is created on first use, so logging works even during the start-up
    // of other static objects.
    static std::mutex mutex;
    return mutex;
}

std::string TimeText() {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms % 1000));
    return text;
}

void WriteLine(const std::string& line) {
    std::lock_guard lock(LogMutex());
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
    // Flushing while the lock is still held puts the whole line out before another thread can
    // start its own.
    std::fflush(stderr);
}

}  // namespace

void RequestLog::Write(std::string_view operation, std::optional<int64_t> accountId,
                       std::string_view outcome) {
    WriteLine(TimeText() + " " + std::string(operation) + " account=" +
              (accountId ? std::to_string(*accountId) : std::string("-")) + " " + Printable(outcome));
}

void RequestLog::Note(std::string_view text) {
    WriteLine(TimeText() + " " + Printable(text, 1000));
}

std::string RequestLog::Printable(std::string_view text, std::size_t limit) {
    std::size_t size = std::min(limit, text.size());
    // Cut on a character boundary: never inside a UTF-8 sequence.
    while (size > 0 && size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80)
        --size;
    std::string out;
    for (char c : text.substr(0, size)) {
        // The conversion to unsigned matters where char is signed: a UTF-8 byte such as 0xE4 would
        // otherwise be negative, test as below 0x20 and turn into "?".
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    // The dots come on top of the limit, so a cut text can be up to three bytes longer than it.
    if (size < text.size()) out += "...";
    return out;
}

}  // namespace devserver
