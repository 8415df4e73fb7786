/*
 * Turns dates, argument lists and key/value lists into numbers and texts, and wraps platform
 * services and stream copying. Conversions to time stamps share RoundTicksHalfToEven, both JSON
 * overloads end in ToJsonObject, and the header's Format templates end in FormatArgs. FormatArgs
 * holds the state kept between calls here: a buffer and an in-use flag for each thread. Services
 * are looked up at each call, and a missing one counts as an empty id or as unreachable.
 */
#include "game/util/GameUtil.h"

#include <cmath>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Screen.h"
#include "game/util/CompositeFormat.h"
#include "platform/Services.h"
#include "platform/device/DeviceSupport.h"
#include "platform/device/Reachability.h"

namespace {

constexpr std::size_t SHARED_BUFFER_CAPACITY = 1024;
constexpr int COPY_PIECE_BYTES = 2000;

// Whole units of `unit` ticks in `ticks`, the nearest one, an exact half going to the even one.
std::int64_t RoundTicksHalfToEven(std::int64_t ticks, std::int64_t unit) {
    std::int64_t quotient = ticks / unit;
    std::int64_t remainder = ticks % unit;
    // C++ division truncates toward zero, so a negative remainder is moved into 0..unit-1 to make
    // the half test below work before the epoch too. With unit 10, -15 first gives -1 and -5, then
    // -2 and 5: an exact half on an even quotient, so the result is -2.
    if (remainder < 0) {  // floor division
        remainder += unit;
        --quotient;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > unit || (twice == unit && (quotient % 2 != 0))) ++quotient;
    return quotient;
}

std::string ToJsonObject(std::span<const std::string_view> infos) {
    if (infos.empty() || infos.size() % 2 != 0) return {};
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // The ordered object keeps keys in the order given. A repeated key keeps its first position
    // and takes the later value.
    for (std::size_t i = 0; i < infos.size(); i += 2)
        object[std::string(infos[i])] = std::string(infos[i + 1]);
    // Invalid UTF-8 is written as the replacement character; the library's default handler would
    // throw instead.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::int64_t GameUtil::Time::GetTimeStampByUtcNow() {
    return GetTimeStampByDateTime(DateTime::UtcNow());
}

std::int64_t GameUtil::Time::GetTimeStampByDateTime(const DateTime& time) {
    return RoundTicksHalfToEven(time.Ticks() - DateTime::UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
}

std::int64_t GameUtil::Time::GetMillisecondsByUtcNow() {
    return RoundTicksHalfToEven(DateTime::UtcNow().Ticks() - DateTime::UNIX_EPOCH_TICKS,
                                TimeSpan::TICKS_PER_MILLISECOND);
}

DateTime GameUtil::Time::GetDateTimeByTimeStamp(std::int64_t timeStamp, bool isMilliseconds) {
    const std::int64_t unit = isMilliseconds ? TimeSpan::TICKS_PER_MILLISECOND : TimeSpan::TICKS_PER_SECOND;
    const std::int64_t limit = DateTime::MAX_TICKS / unit;
    // Checking before the multiplication keeps timeStamp * unit within MAX_TICKS in either
    // direction, so the product cannot overflow.
    if (timeStamp > limit || timeStamp < -limit) throw std::out_of_range("time stamp beyond the calendar");
    return DateTime(DateTime::UNIX_EPOCH_TICKS).AddTicks(timeStamp * unit);
}

std::int64_t GameUtil::TotalSeconds(const DateTime& dateTime) {
    // Integer division drops the fraction toward zero, unlike GetTimeStampByDateTime: 1.6 seconds
    // after the epoch gives 1 here and 2 there.
    return (dateTime.Ticks() - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
}

double GameUtil::RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    // Only an exact half gets here among finite values: 2.5 gives 2, 3.5 gives 4 and -2.5 gives
    // -2. NaN and the infinities also fail both comparisons and come out as they went in.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::string GameUtil::FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    thread_local std::string buffer = [] {
        std::string b;
        b.reserve(SHARED_BUFFER_CAPACITY);
        return b;
    }();
    thread_local bool bufferInUse = false;
    // An argument whose ToString formats again must not clear the buffer under the outer call.
    if (bufferInUse) {
        std::string own;
        CompositeFormat::Append(own, format, args);
        return own;
    }
    bufferInUse = true;
    buffer.clear();
    try {
        CompositeFormat::Append(buffer, format, args);
    } catch (...) {
        // Without this reset, one malformed format would leave the flag set, and each later call
        // on the thread would take the nested path.
        bufferInUse = false;
        throw;
    }
    bufferInUse = false;
    // The buffer is thread_local, so this return copies it and its capacity stays for the next
    // call.
    return buffer;
}

void GameUtil::LogGuardedFailure(const std::string& line) {
    // The line is passed as an argument, not as the format, so braces in an exception's text are
    // not read as placeholders.
    engine::LogError("{}", line);
}

std::string GameUtil::ConvertKeyValue2Json(std::span<const std::string> infos) {
    // The views borrow from infos, which outlives the call; ToJsonObject copies the characters
    // into its own strings.
    std::vector<std::string_view> views(infos.begin(), infos.end());
    return ToJsonObject(views);
}

std::string GameUtil::ConvertKeyValue2Json(std::initializer_list<std::string_view> infos) {
    return ToJsonObject(std::span<const std::string_view>(infos.begin(), infos.size()));
}

std::string GameUtil::GetUUID() {
    std::uint64_t high = engine::Random::NextUInt64();
    std::uint64_t low = engine::Random::NextUInt64();
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 15; i >= 0; --i) {
        text += HEX[(high >> (i * 4)) & 0xF];
        // Digits are written from the highest down, so these hyphens follow digits 8 and 12. The
        // third group then starts at i == 3, where the version was set, and the fourth starts with
        // the variant digit: 8, 9, a or b.
        if (i == 8 || i == 4) text += '-';
    }
    text += '-';
    for (int i = 15; i >= 0; --i) {
        text += HEX[(low >> (i * 4)) & 0xF];
        if (i == 12) text += '-';
    }
    return text;
}

std::string GameUtil::GetDeviceIdfa() {
    platform::IDeviceSupport* device = platform::Services::Current().device;
    std::string id = device ? device->GetDeviceId() : std::string();
    // The ticks make the result change as the clock moves, so two calls do not give a stable id to
    // compare.
    id += std::to_string(DateTime::UtcNow().Ticks());
    return id;
}

std::string GameUtil::GetIDFA() {
    platform::IDeviceSupport* device = platform::Services::Current().device;
    return device ? device->GetIDFA() : std::string();
}

engine::Rect GameUtil::GetSafeArea() {
    return engine::Rect{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                        static_cast<float>(engine::Screen::Height())};
}

bool GameUtil::IsNetworkReachability() {
    platform::IReachability* reachability = platform::Services::Current().reachability;
    return reachability && reachability->IsNetworkReachable();
}

void GameUtil::CopyStream(std::istream& input, std::ostream& output, int totalLength) {
    char piece[COPY_PIECE_BYTES];
    std::int64_t copied = 0;
    while (true) {
        std::streamsize want = COPY_PIECE_BYTES;
        // A totalLength of zero or less means no limit. With 4500 the pieces are 2000, 2000 and
        // 500 bytes, so nothing past the limit is taken from input.
        if (totalLength > 0) {
            const std::int64_t left = totalLength - copied;
            if (left <= 0) break;
            if (left < want) want = static_cast<std::streamsize>(left);
        }
        input.read(piece, want);
        const std::streamsize got = input.gcount();
        if (got <= 0) break;
        output.write(piece, got);
        copied += got;
        // read() returns fewer bytes than asked only when the stream ends or fails, so another
        // round would bring nothing.
        if (got < want) break;  // input ended
    }
    output.flush();
}
