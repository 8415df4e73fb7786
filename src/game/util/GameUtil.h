#pragma once
// Small class-level helpers shared across the game: Unix times, composite formatting, guarded
// calls, key/value JSON, identifiers, screen geometry, reachability and stream copying.
//
// Every "now" comes from the engine clock (DateTime::UtcNow), device identifiers and reachability
// from the platform services; nothing here reads the C library's clock.
#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "game/util/DateTime.h"
#include "game/util/FormatArg.h"
#include "game/util/TypeConcepts.h"
#include "game/util/TypeName.h"

class GameUtil {
public:
    // ---- time (the epoch is 1970-01-01 00:00:00) ------------------------------------------
    class Time {
    public:
        // Whole seconds since the epoch, rounded to the nearest (halves to even).
        static std::int64_t GetTimeStampByUtcNow();
        static std::int64_t GetTimeStampByDateTime(const DateTime& time);
        // Whole milliseconds since the epoch, rounded the same way.
        static std::int64_t GetMillisecondsByUtcNow();
        // The epoch plus timeStamp milliseconds or seconds (kind unspecified). A stamp beyond the
        // calendar (year 9999) throws std::out_of_range.
        static DateTime GetDateTimeByTimeStamp(std::int64_t timeStamp, bool isMilliseconds);
    };

    // Seconds from the epoch (taken as UTC) to dateTime, the fraction dropped.
    static std::int64_t TotalSeconds(const DateTime& dateTime);

    // Nearest whole number, an exact half going to the even neighbour.
    static double RoundHalfToEven(double value);

    // ---- formatting --------------------------------------------------------------------------
    // Composite formatting ("{0}", "{1:0.00}", "{0,5}") into one shared buffer that is cleared
    // before each use; the result is a new string. A null format gives the empty text. A
    // malformed format or a missing argument throws std::invalid_argument (see CompositeFormat).
    template <class... A>
    static std::string Format(const char* format, const A&... args) {
        if (!format) return {};
        return Format(std::string_view(format), args...);
    }
    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return FormatArgs(format, list);
    }
    static std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

    // ---- guarded calls -----------------------------------------------------------------------
    // Calls callback; if it throws, logs "TryCatchAction Exception (callback) ..." and hands the
    // failure's text to failCallBack. An empty callback does nothing.
    template <VoidCallable F>
    static void TryCatchAction(F&& callback,
                               const std::function<void(const std::string&)>& failCallBack = {}) {
        if (IsEmptyCallable(callback)) return;
        std::string failure;
        try {
            callback();
            return;
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception";
        }
        LogGuardedFailure(Format("TryCatchAction Exception (callback)  , error : {0} , stackTrace: {1} .",
                                 failure, std::string_view()));
        if (failCallBack) failCallBack(failure);
    }

    // Returns what callback returns; if it throws (or is empty), the empty value of its type
    // (false, 0, empty text), after logging "TryCatchAction Exception <T: '...' >(callback) ...".
    template <ValueCallable F>
    static std::invoke_result_t<F&> TryCatchAction(F&& callback) {
        using T = std::invoke_result_t<F&>;
        if (IsEmptyCallable(callback)) return T{};
        std::string failure;
        try {
            return callback();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception";
        }
        LogGuardedFailure(
            Format("TryCatchAction Exception <T: '{0}' >(callback)  , error : {1} , stackTrace: {2} .",
                   SimpleTypeName<T>(), failure, std::string_view()));
        return T{};
    }

    // ---- JSON --------------------------------------------------------------------------------
    // {"k0":"v0","k1":"v1",...} from alternating keys and values, every value a JSON string; the
    // empty text for an empty or odd-length list.
    static std::string ConvertKeyValue2Json(std::span<const std::string> infos);
    static std::string ConvertKeyValue2Json(std::initializer_list<std::string_view> infos);

    // ---- identifiers -------------------------------------------------------------------------
    // A random UUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case, drawn from the
    // game's seedable random source.
    static std::string GetUUID();
    // The support class's device id followed by the current UTC time in ticks (100 ns units
    // since 0001-01-01) as decimal digits. Without a device service the id part is empty.
    static std::string GetDeviceIdfa();
    // The support class's advertising id; empty without a device service.
    static std::string GetIDFA();

    // ---- screen and geometry -----------------------------------------------------------------
    static float GetScaleFactor() { return 1.0f; }
    // (0, 0, screen width, screen height) in pixels.
    static engine::Rect GetSafeArea();
    static engine::Vector2 ScaleVector(engine::Vector2 origin, engine::Vector2 scale) {
        return engine::Vector2::Scale(origin, scale);
    }

    // ---- network -----------------------------------------------------------------------------
    // The device reports the internet reachable (mobile network or a local network); false
    // without a reachability service.
    static bool IsNetworkReachability();

    // ---- streams -----------------------------------------------------------------------------
    // Copies in pieces of at most 2000 bytes until input ends or, when totalLength > 0, until
    // totalLength bytes have been copied; then flushes output.
    static void CopyStream(std::istream& input, std::ostream& output, int totalLength);

private:
    template <class F>
    static bool IsEmptyCallable(const F& callback) {
        if constexpr (std::is_pointer_v<F> || requires { static_cast<bool>(callback); }) {
            return !static_cast<bool>(callback);
        } else {
            return false;
        }
    }
    static void LogGuardedFailure(const std::string& line);
};
