#pragma once
// The desktop stand-in for the install-attribution plug-in: every call is one analytics log line.
//   {"service":"attribution","call":"init","appKey":"…","channel":"Release"}
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/AttributionPlugin.h"

namespace platform {

class JsonLinesAttribution final : public IAttributionPlugin {
public:
    explicit JsonLinesAttribution(AnalyticsLog& log) : _log(log) {}

    void SetPrintLog(bool on) override;
    void Init(std::string_view appKey, std::string_view channel) override;
    void Register(std::string_view account) override;

private:
    AnalyticsLog& _log;
};

}  // namespace platform
