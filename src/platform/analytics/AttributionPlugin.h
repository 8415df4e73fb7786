#pragma once
// The install-attribution service as the game sees it (vendor plug-in on Android, a JSON-lines
// stand-in on the desktop).
#include <string_view>

namespace platform {

class IAttributionPlugin {
public:
    virtual ~IAttributionPlugin() = default;
    virtual void SetPrintLog(bool on) = 0;
    virtual void Init(std::string_view appKey, std::string_view channel) = 0;
    virtual void Register(std::string_view account) = 0;
};

}  // namespace platform
