/*
 * Tests the general helpers of GameUtil: time stamps, composite formatting, guarded calls, JSON,
 * identifiers, geometry and stream copying. Tests that depend on the current time set the engine
 * clock from the fixture, and those that depend on the device install fake services for a scope.
 * Results that involve random numbers are made repeatable by seeding. Failure paths are checked
 * next to the normal ones, including whether a helper still works after it has refused its input.
 */
#include "game/util/GameUtil.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Screen.h"
#include "game/config/ItemType.h"
#include "game/support/EngineFixture.h"
#include "game/support/LogCapture.h"
#include "platform/Services.h"
#include "platform/device/DeviceSupport.h"
#include "platform/device/Reachability.h"

namespace {

// ---- time ----------------------------------------------------------------------------------

class GameUtilTimeTest : public EngineFixture {};

TEST_F(GameUtilTimeTest, NowComesFromTheEngineClockRoundedHalfToEven) {
    struct Case {
        std::int64_t unixMillis;
        std::int64_t seconds;
    };
    // A half second goes to the even second: ...200.5 falls to ...200 while ...201.5 rises to
    // ...202. One millisecond past the half, as in the last row, rounds up as usual.
    const Case cases[] = {
        {1597363200000, 1597363200}, {1597363200499, 1597363200}, {1597363200500, 1597363200},  // half: even
        {1597363201500, 1597363202},                                                            // half: even
        {1597363200501, 1597363201},
    };
    for (const Case& c : cases) {
        Clock().SetUnixMillis(c.unixMillis);
        EXPECT_EQ(GameUtil::Time::GetTimeStampByUtcNow(), c.seconds) << c.unixMillis;
        // The millisecond value is passed on unrounded.
        EXPECT_EQ(GameUtil::Time::GetMillisecondsByUtcNow(), c.unixMillis);
    }
    Clock().SetUnixMillis(1597363200000);
    // Dates compare by their point on the calendar and not by kind: this UTC value equals one
    // built without a kind, so the kind needs its own check.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2020, 8, 14));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(GameUtilTimeTest, LocalNowFollowsTheClocksZone) {
    // In this zone notation the sign is reversed: CST-8 lies eight hours ahead of UTC, which is
    // why midnight UTC reads as 08:00 below.
    ASSERT_TRUE(Clock().SetTimeZone("CST-8"));
    Clock().SetUnixMillis(1597363200000);  // 2020-08-14 00:00 UTC
    EXPECT_EQ(DateTime::Now(), DateTime(2020, 8, 14, 8, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime(2020, 8, 14));
    EXPECT_EQ(DateTime::Today(), DateTime(2020, 8, 14));
}

TEST(GameUtilTest, TimeStampsOfDates) {
    struct Case {
        DateTime time;
        std::int64_t rounded;    // GetTimeStampByDateTime
        std::int64_t truncated;  // TotalSeconds
    };
    const DateTime epoch(1970, 1, 1);
    // The two functions differ on fractions: one rounds halves to even, the other cuts towards
    // zero. 1.9 seconds give 2 and 1, and the date 1.5 seconds before the epoch gives -2 and -1.
    // The last row expects a Local date to be counted by its fields as they stand, with no zone
    // shift.
    const Case cases[] = {
        {epoch.AddMilliseconds(500), 0, 0},
        {epoch.AddMilliseconds(1500), 2, 1},
        {epoch.AddMilliseconds(2500), 2, 2},
        {epoch.AddMilliseconds(1900), 2, 1},
        {DateTime(1969, 12, 31, 23, 59, 58, 500), -2, -1},
        {DateTime(2020, 8, 14, 0, 0, 0, 0, DateTimeKind::Local), 1597363200, 1597363200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtil::Time::GetTimeStampByDateTime(c.time), c.rounded) << c.time.ToString("o");
        EXPECT_EQ(GameUtil::TotalSeconds(c.time), c.truncated) << c.time.ToString("o");
    }
    // The flag tells the unit: true for milliseconds, false for seconds.
    EXPECT_EQ(GameUtil::Time::GetDateTimeByTimeStamp(1597363200000, true), DateTime(2020, 8, 14));
    EXPECT_EQ(GameUtil::Time::GetDateTimeByTimeStamp(1597363200, false), DateTime(2020, 8, 14));
    EXPECT_EQ(GameUtil::Time::GetDateTimeByTimeStamp(-1000, true), DateTime(1969, 12, 31, 23, 59, 59));
    // So many seconds lie far beyond the year 9999, and the call throws instead of wrapping
    // around.
    EXPECT_THROW(GameUtil::Time::GetDateTimeByTimeStamp(INT64_MAX, false), std::out_of_range);
}

// ---- formatting ----------------------------------------------------------------------------

struct CutoutLike {
    // Calls Format itself, so using this type as an argument starts a second formatting run while
    // the outer one is still under way.
    std::string ToString() const {
        return GameUtil::Format("imgCutout:{0},colorForCutout:{1}", "title-shop", "F6F6F6FF");
    }
};

TEST(GameUtilTest, CompositeFormatting) {
    EXPECT_EQ(GameUtil::Format("user_{0}", "GamePrefs"), "user_GamePrefs");
    EXPECT_EQ(GameUtil::Format("{0}%", 45), "45%");
    EXPECT_EQ(GameUtil::Format("剩余次数{0}/{1}", 3, 10), "剩余次数3/10");
    // Items may be used in any order and more than once.
    EXPECT_EQ(GameUtil::Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(GameUtil::Format("红包余额达到{0:0.00}元方可提现", 3000 / 100.0f),
              "红包余额达到30.00元方可提现");
    EXPECT_EQ(GameUtil::Format("{0}", 2.5f), "2.5");
    EXPECT_EQ(GameUtil::Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(GameUtil::Format("{0} {1}", true, false), "True False");
    // An enum value is written by its name; the D specifier in the next check asks for its number
    // instead.
    EXPECT_EQ(GameUtil::Format("Item Change {0} value{1}", ItemType::Coin, -5), "Item Change Coin value-5");
    EXPECT_EQ(GameUtil::Format("{0:D}", ItemType::RedPack), "9");
    // The number after the comma is a minimum width: positive pads on the left, negative on the
    // right.
    EXPECT_EQ(GameUtil::Format("[{0,4}][{0,-4}]", 7), "[   7][7   ]");
    // Doubled braces stand for literal ones, so the outer pairs become { and } around the item.
    EXPECT_EQ(GameUtil::Format("{{{0}}}", "x"), "{x}");
    EXPECT_EQ(GameUtil::Format("{0:yyyy-MM-dd}", DateTime(2020, 8, 4)), "2020-08-04");
    EXPECT_EQ(GameUtil::Format("no items"), "no items");
    // A null format gives an empty text and does not throw.
    EXPECT_EQ(GameUtil::Format(static_cast<const char*>(nullptr), 1), "");
    EXPECT_EQ(GameUtil::Format(std::string("{0}"), std::string("text")), "text");
}

TEST(GameUtilTest, AnArgumentThatFormatsDoesNotDisturbTheSharedBuffer) {
    EXPECT_EQ(GameUtil::Format("[{0}] {1}", CutoutLike(), 5),
              "[imgCutout:title-shop,colorForCutout:F6F6F6FF] 5");
    // Long results grow past the shared buffer's first capacity.
    std::string longText(3000, 'x');
    EXPECT_EQ(GameUtil::Format("{0}{0}", longText).size(), 6000u);
}

TEST(GameUtilTest, MalformedFormatsAreRefused) {
    // Only one argument is passed, so {1} is refused for naming an item that does not exist; the
    // others break the brace syntax, the index or the width.
    for (const char* bad : {"{0", "{1}", "}", "{a}", "{0,}", "{", "x}y"}) {
        EXPECT_THROW(GameUtil::Format(bad, 1), std::invalid_argument) << bad;
    }
    // The shared buffer is usable again after a refusal.
    EXPECT_EQ(GameUtil::Format("{0}", 1), "1");
}

// ---- guarded calls -------------------------------------------------------------------------

TEST(GameUtilTest, GuardedCallsLogAndReturnTheEmptyValue) {
    LogCapture logs;
    std::string reported;
    GameUtil::TryCatchAction([] { throw std::runtime_error("plug-in missing"); },
                             [&](const std::string& message) { reported = message; });
    EXPECT_EQ(reported, "plug-in missing");
    // Counting the lines shows that a failure is logged exactly once, even though it also goes to
    // the handler.
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0],
              "TryCatchAction Exception (callback)  , error : plug-in missing , stackTrace:  .");

    logs.lines.clear();
    // When the callable should return something, the caller gets the type's empty value, here
    // false, and the log line names that type.
    EXPECT_FALSE(GameUtil::TryCatchAction([]() -> bool { throw std::runtime_error("not loaded"); }));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0],
              "TryCatchAction Exception <T: 'bool' >(callback)  , error : not loaded , stackTrace:  .");

    logs.lines.clear();
    EXPECT_EQ(GameUtil::TryCatchAction([] { return 42; }), 42);
    // An empty function is treated as nothing to do: it yields the empty value without a log
    // entry, which the last check of this test confirms.
    EXPECT_EQ(GameUtil::TryCatchAction(std::function<std::string()>()), "");
    bool ran = false;
    GameUtil::TryCatchAction([&] { ran = true; });
    GameUtil::TryCatchAction(std::function<void()>());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(logs.lines.empty());
}

// ---- JSON and identifiers ------------------------------------------------------------------

TEST(GameUtilTest, KeyValueListsToJson) {
    EXPECT_EQ(GameUtil::ConvertKeyValue2Json({"unitId", "x"}), R"({"unitId":"x"})");
    // Pairs keep the order they were given in, so b stays before a, and the quotes inside the
    // value are escaped.
    EXPECT_EQ(GameUtil::ConvertKeyValue2Json({"b", "1", "a", "说\"明\""}), R"({"b":"1","a":"说\"明\""})");
    // A key without a value spoils the whole list: the result is an empty text and not the pairs
    // before it.
    EXPECT_EQ(GameUtil::ConvertKeyValue2Json({"a", "1", "b"}), "");
    EXPECT_EQ(GameUtil::ConvertKeyValue2Json(std::vector<std::string>{}), "");
}

class GameUtilIdTest : public EngineFixture {};

TEST_F(GameUtilIdTest, UuidsAreVersion4AndFollowTheSeed) {
    // The fixed 4 marks the version, and the first digit of the fourth group is limited to 8, 9, a
    // or b, the variant that goes with it.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    engine::Random::InitState(7);
    std::string first = GameUtil::GetUUID();
    std::string second = GameUtil::GetUUID();
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(second, form)) << second;
    EXPECT_NE(first, second);
    // Seeding again must bring back the first identifier, which shows that the digits come from
    // the engine's generator.
    engine::Random::InitState(7);
    EXPECT_EQ(GameUtil::GetUUID(), first);
}

struct FakeDevice : platform::IDeviceSupport {
    std::string GetDeviceId() override { return "dev-42"; }
    std::string GetIDFA() override { return "idfa-7"; }
    std::string GetMacAddress() override { return ""; }
};

struct FakeReachability : platform::IReachability {
    bool reachable = true;
    bool IsNetworkReachable() override { return reachable; }
};

TEST_F(GameUtilIdTest, DeviceIdentityAndReachabilityComeFromThePlatform) {
    Clock().SetUnixMillis(1597363200123);
    // The clock's milliseconds become ticks, 10000 to each, counted from the epoch's own tick
    // value.
    const std::string ticks = std::to_string(DateTime::UNIX_EPOCH_TICKS + 1597363200123LL * 10000);
    {
        // With no device set, the identifier falls back to the ticks alone and the network counts
        // as unreachable. The braces end this scope before the fakes are installed.
        platform::Services none;
        platform::ScopedServices scope(none);
        EXPECT_EQ(GameUtil::GetDeviceIdfa(), ticks);
        EXPECT_EQ(GameUtil::GetIDFA(), "");
        EXPECT_FALSE(GameUtil::IsNetworkReachability());
    }
    FakeDevice device;
    FakeReachability reachability;
    platform::Services services;
    services.device = &device;
    services.reachability = &reachability;
    platform::ScopedServices scope(services);
    EXPECT_EQ(GameUtil::GetDeviceIdfa(), "dev-42" + ticks);
    EXPECT_EQ(GameUtil::GetIDFA(), "idfa-7");
    EXPECT_TRUE(GameUtil::IsNetworkReachability());
    // The services hold a pointer to the fake, so changing it here shows at the next call without
    // installing anything again.
    reachability.reachable = false;
    EXPECT_FALSE(GameUtil::IsNetworkReachability());
}

// ---- geometry and streams ------------------------------------------------------------------

TEST(GameUtilTest, ScreenGeometry) {
    engine::Screen::SetSize(1080, 1920);
    EXPECT_EQ(GameUtil::GetSafeArea(), (engine::Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(GameUtil::GetScaleFactor(), 1.0f);
    // Each axis is multiplied by its own factor: 2 * 4 = 8 and 3 * 0.5 = 1.5.
    EXPECT_EQ(GameUtil::ScaleVector({2, 3}, {4, 0.5f}), engine::Vector2(8, 1.5f));
}

// Records the size of every write that reaches it.
class PieceRecorder : public std::streambuf {
public:
    std::vector<std::streamsize> pieces;
    std::string data;
    int flushes = 0;

protected:
    // A block write on the stream arrives here as one call, so the list shows how the copy was
    // split. Returning n tells the stream that all of it was taken.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pieces.push_back(n);
        data.append(s, static_cast<std::size_t>(n));
        return n;
    }
    // Reached when the stream is flushed; 0 reports success.
    int sync() override {
        ++flushes;
        return 0;
    }
};

TEST(GameUtilTest, CopyStreamStopsAtTheLengthAsked) {
    struct Case {
        std::size_t inputBytes;
        int totalLength;
        std::vector<std::streamsize> pieces;
    };
    // Data moves in pieces of at most 2000 bytes. A limit of 2500 therefore gives 2000 and 500,
    // while a limit of 0 or less means up to the end of the input. An input shorter than the limit
    // just ends early.
    const Case cases[] = {
        {3000, 2500, {2000, 500}},
        {4500, 0, {2000, 2000, 500}},
        {4500, -1, {2000, 2000, 500}},
        {1000, 2500, {1000}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        std::string input(c.inputBytes, '\0');
        // Gives neighbouring bytes different values, so a piece that is shifted, repeated or out
        // of order shows up in the comparison.
        for (std::size_t i = 0; i < input.size(); ++i)
            input[i] = static_cast<char>(i * 7);
        std::istringstream in(input);
        PieceRecorder recorder;
        std::ostream out(&recorder);
        GameUtil::CopyStream(in, out, c.totalLength);
        EXPECT_EQ(recorder.pieces, c.pieces) << c.inputBytes << " " << c.totalLength;
        // The limit may only take part when it is positive: with 0, the minimum would be 0
        // although the whole input is expected.
        std::size_t expected =
            c.totalLength > 0 ? std::min<std::size_t>(c.inputBytes, c.totalLength) : c.inputBytes;
        EXPECT_EQ(recorder.data, input.substr(0, expected));
        // One flush is expected for each copy, even for the empty input that writes nothing.
        EXPECT_EQ(recorder.flushes, 1);
    }
}

}  // namespace
