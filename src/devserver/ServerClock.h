#pragma once
// The server's "now": the system clock plus an offset that only the test hooks move, so tests
// can step the check-in calendar and review delays across days without waiting. Calendar days
// are the server machine's local dates (its TZ), counted as days since 1970-01-01.
#include <atomic>
#include <cstdint>
#include <string>

namespace devserver {

class ServerClock {
public:
    int64_t NowMs() const;  // milliseconds since 1970-01-01 00:00 UTC
    int64_t Today() const { return LocalDayOf(NowMs()); }

    // Moves "now" forward (or back, with a negative step) for every later reading.
    void Advance(int64_t ms) { _offsetMs.fetch_add(ms); }

    // The local calendar date of an instant, as days since 1970-01-01.
    static int64_t LocalDayOf(int64_t ms);
    // The local date of an instant as "yyyyMMdd".
    static std::string LocalDateDigits(int64_t ms);

private:
    std::atomic<int64_t> _offsetMs{0};
};

}  // namespace devserver
