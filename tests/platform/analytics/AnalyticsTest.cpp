/*
 * Checks the JSON lines that the event and attribution services write into one shared
 * AnalyticsLog. Both services get the same log, so their lines interleave in call order, in the
 * file and in the log's memory alike. The event service also keeps its recent tracks, each with
 * its frame and session number. The tests compare whole lines, so a change in key order or spacing
 * fails them.
 */
#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/JsonLinesAttribution.h"
#include "platform/analytics/JsonLinesEventAnalytics.h"
#include "platform/support/TempDir.h"

namespace {

using platform::AnalyticsLog;
using platform::JsonLinesAttribution;
using platform::JsonLinesEventAnalytics;

// Returns only lines closed by a line break. For "a\nb" it returns "a" and leaves start at 2 with
// a size of 3, so the check below fails instead of the tail going unnoticed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The step moves start past the break before searching again; the other order would find the
    // same break forever.
    for (auto end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with a line break";
    return lines;
}

TEST(AnalyticsStandIns, WriteTheExactLineFormsInCallOrder) {
    test::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    std::int64_t frame = 123;
    // One entry for each call below except the first ReportException, so the two lists must be
    // changed together.
    const std::vector<std::string> expected = {
        R"({"service":"attribution","call":"print-log","on":true})",
        R"({"service":"attribution","call":"init","appKey":"reyun-key","channel":"Release"})",
        R"({"service":"events","call":"log","on":true})",
        R"({"service":"events","call":"exception-report","on":true})",
        R"({"service":"events","call":"session-start","appId":"td-app","channel":"guoneibao"})",
        R"({"service":"events","call":"track","id":"AD_ShowREWARD","label":"AD_ShowREWARD","params":{"adunit":"unit-9","source":"双倍金币"},"frame":123})",
        R"({"service":"events","call":"track","id":"猜歌总次数","label":"猜歌总次数","params":{},"frame":124})",
        R"({"service":"attribution","call":"register","account":"dev0123638000000000000000"})",
        R"({"service":"events","call":"exception","message":"NumberConfig decode failed: line 1"})",
        R"({"service":"events","call":"session-end"})",
        R"({"service":"events","call":"log","on":false})",
    };
    {
        // Declared before the two services that write to it, so it is destroyed after them.
        AnalyticsLog log(file);
        // The frame is read through the reference at each Track, which is why the second event
        // says 124 after the increment.
        JsonLinesEventAnalytics events(log, [&] { return frame; });
        JsonLinesAttribution attribution(log);
        attribution.SetPrintLog(true);
        attribution.Init("reyun-key", "Release");
        events.ReportException("before the reports are on: not written");
        events.SetLogEnabled(true);
        events.SetExceptionReportEnabled(true);
        events.StartSession("td-app", "guoneibao");
        events.Track("AD_ShowREWARD", "AD_ShowREWARD", {{"adunit", "unit-9"}, {"source", "双倍金币"}});
        ++frame;
        events.Track("猜歌总次数", "猜歌总次数", {});
        attribution.Register("dev0123638000000000000000");
        events.ReportException("NumberConfig decode failed: line 1");
        events.EndSession();
        // Switching the log off is itself recorded, as the last line.
        events.SetLogEnabled(false);

        EXPECT_EQ(std::vector<std::string>(log.RecentLines().begin(), log.RecentLines().end()), expected);
        ASSERT_EQ(events.RecentTracks().size(), 2u);
        EXPECT_EQ(events.RecentTracks()[0].params[1].second, "双倍金币");
        EXPECT_EQ(events.RecentTracks()[1].frame, 124);
        EXPECT_FALSE(events.SessionActive());
    }
    // Read after the block has destroyed the log, so the file must be complete by then.
    EXPECT_EQ(Lines(test::ReadFile(file)), expected);
}

TEST(AnalyticsStandIns, ParametersKeepTheirOrderAndTheFileIsAppendedTo) {
    test::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    test::WriteFile(file, "{\"earlier\":\"run\"}\n");
    // The limit of 2 applies to memory only. The file ends with six lines: the earlier one plus
    // five from the calls below.
    AnalyticsLog log(file, 2);
    // With no frame source the events carry frame 0.
    JsonLinesEventAnalytics events(log, nullptr);
    events.StartSession("a", "guoneibao");
    events.Track("RED_SAVE_FINISH", "RED_SAVE_FINISH",
                 {{"msg", "ok \"quoted\""}, {"reward", "0.5"}, {"storage", "3"}, {"source", "OPEN_RED"}});
    events.EndSession();
    events.StartSession("a", "guoneibao");
    events.Track("Page_Show", "Page_Show", {{"Page", "WalletView"}});

    const auto lines = Lines(test::ReadFile(file));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], R"({"earlier":"run"})");
    EXPECT_EQ(
        lines[2],
        R"({"service":"events","call":"track","id":"RED_SAVE_FINISH","label":"RED_SAVE_FINISH",)"
        R"("params":{"msg":"ok \"quoted\"","reward":"0.5","storage":"3","source":"OPEN_RED"},"frame":0})");
    EXPECT_EQ(log.RecentLines().size(), 2u) << "memory keeps only the last lines";
    ASSERT_EQ(events.RecentTracks().size(), 2u);
    // Sessions count from 1, and ending one does not clear the tracks already kept.
    EXPECT_EQ(events.RecentTracks()[0].session, 1);
    EXPECT_EQ(events.RecentTracks()[1].session, 2) << "an event after a new start belongs to the new session";
}

}  // namespace
