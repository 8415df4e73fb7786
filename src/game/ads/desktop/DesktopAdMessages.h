#pragma once
// How the desktop stand-ins of the ad plug-in answer: like the real plug-in, by a text message to
// an entry point of the object "MopubWrapper", delivered on the main thread at the next frame
// (never inside the command that caused it).
#include <string>
#include <string_view>

class DesktopAdMessages {
public:
    static void Post(std::string method, std::string message);
    // {"unitId": unitId}
    static std::string UnitOnly(std::string_view unitId);
    // {"unitId": unitId, "errorMsg": errorMsg}
    static std::string Failure(std::string_view unitId, std::string_view errorMsg);
    // {"unitId": unitId, "adInfoStr": the sample ad-info text}
    static std::string Impression(std::string_view unitId);
};
