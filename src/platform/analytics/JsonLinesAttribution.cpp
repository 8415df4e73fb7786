/*
 * Each call becomes one JSON object: a helper starts it, the method adds its arguments, and the
 * dumped text goes to the shared log.
 */
#include "platform/analytics/JsonLinesAttribution.h"

#include "platform/analytics/JsonLine.h"

namespace platform {
namespace {

using Line = nlohmann::ordered_json;

// Line starts as null and turns into an object at the first []; insertion order is kept, so
// "service" and "call" lead.
Line Call(const char* call) {
    Line line;
    line["service"] = "attribution";
    line["call"] = call;
    return line;
}

}  // namespace

void JsonLinesAttribution::SetPrintLog(bool on) {
    Line line = Call("print-log");
    line["on"] = on;
    _log.Append(DumpJsonLine(line));
}

void JsonLinesAttribution::Init(std::string_view appKey, std::string_view channel) {
    Line line = Call("init");
    line["appKey"] = appKey;
    line["channel"] = channel;
    _log.Append(DumpJsonLine(line));
}

void JsonLinesAttribution::Register(std::string_view account) {
    Line line = Call("register");
    line["account"] = account;
    _log.Append(DumpJsonLine(line));
}

}  // namespace platform
