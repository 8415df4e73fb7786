/*
 * Writes each analytics call to the shared log as a JSON object and keeps the session and
 * exception-report state beside it. Tracked events also go into a bounded queue, stamped with the
 * frame and the current session number. Exceptions are the one kind of call that can be dropped,
 * depending on the report switch.
 */
#include "platform/analytics/JsonLinesEventAnalytics.h"

#include "platform/analytics/JsonLine.h"

namespace platform {
namespace {

using Line = nlohmann::ordered_json;

Line Call(const char* call) {
    Line line;
    line["service"] = "events";
    line["call"] = call;
    return line;
}

}  // namespace

JsonLinesEventAnalytics::JsonLinesEventAnalytics(AnalyticsLog& log, std::function<std::int64_t()> frameCount)
    : _log(log), _frameCount(std::move(frameCount)) {}

void JsonLinesEventAnalytics::SetLogEnabled(bool on) {
    Line line = Call("log");
    line["on"] = on;
    _log.Append(DumpJsonLine(line));
}

void JsonLinesEventAnalytics::SetExceptionReportEnabled(bool on) {
    // The switch itself is logged either way; ReportException reads this flag, which starts as
    // false.
    _exceptionReports = on;
    Line line = Call("exception-report");
    line["on"] = on;
    _log.Append(DumpJsonLine(line));
}

void JsonLinesEventAnalytics::StartSession(std::string_view appId, std::string_view channel) {
    // Counts starts, not ends: events tracked after EndSession still carry the number of the last
    // session started.
    ++_sessions;
    _sessionActive = true;
    Line line = Call("session-start");
    line["appId"] = appId;
    line["channel"] = channel;
    _log.Append(DumpJsonLine(line));
}

void JsonLinesEventAnalytics::EndSession() {
    _sessionActive = false;
    _log.Append(DumpJsonLine(Call("session-end")));
}

void JsonLinesEventAnalytics::Track(std::string_view eventId, std::string_view label,
                                    const AnalyticsParams& params) {
    const std::int64_t frame = _frameCount ? _frameCount() : 0;
    Line line = Call("track");
    line["id"] = eventId;
    line["label"] = label;
    // Made an object up front so that empty params give {} and not null. A repeated key keeps its
    // first position but takes the last value, while the queued copy below keeps both pairs.
    Line members = Line::object();
    for (const auto& [key, value] : params)
        members[key] = value;
    line["params"] = std::move(members);
    line["frame"] = frame;
    _log.Append(DumpJsonLine(line));

    _tracks.push_back({std::string(eventId), std::string(label), params, frame, _sessions});
    while (_tracks.size() > AnalyticsLog::DEFAULT_KEEP_LAST)
        _tracks.pop_front();
}

void JsonLinesEventAnalytics::ReportException(std::string_view message) {
    if (!_exceptionReports) return;
    Line line = Call("exception");
    line["message"] = message;
    _log.Append(DumpJsonLine(line));
}

}  // namespace platform
