#pragma once

namespace platform {

// Whether the internet is reachable (mobile network or a local network).
class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool IsNetworkReachable() = 0;
};

}  // namespace platform
