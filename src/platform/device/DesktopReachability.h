#pragma once
// Network reachability on the desktop, from the "networkReachable" setting: true, false, or
// "auto" = reachable when a network interface other than loopback is up, or when every server
// the game talks to is on this machine (loopback), so local play works without a network.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Reachability.h"
#include "platform/settings/Settings.h"

namespace platform {

class DesktopReachability final : public IReachability {
public:
    using InterfaceProbe = std::function<bool()>;  // true when a non-loopback interface is up

    DesktopReachability(NetworkReachableMode mode, std::vector<std::string> serverUrls,
                        InterfaceProbe probe = &HasNonLoopbackInterfaceUp);

    bool IsNetworkReachable() override;

    static bool HasNonLoopbackInterfaceUp();
    // https://127.0.0.1:8443, https://localhost/x, https://[::1]:1 and the like.
    static bool IsLoopbackUrl(std::string_view url);

private:
    // The game may ask every frame; the interfaces are looked at once a second at most.
    static constexpr std::chrono::milliseconds PROBE_INTERVAL{1000};

    NetworkReachableMode _mode;
    bool _allServersLocal;
    InterfaceProbe _probe;
    bool _lastProbe = false;
    std::chrono::steady_clock::time_point _probedAt{};
    bool _probed = false;
};

}  // namespace platform
