/*
 * Answers whether the network is reachable: a fixed mode wins, then the all-servers-local result
 * worked out once in the constructor, and last a probe of the interfaces whose answer is cached
 * for a short time.
 */
#include "platform/device/DesktopReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

// The flag starts as false for an empty server list; otherwise the loop would leave it true with
// no server checked. One URL that is not loopback turns it off for good.
DesktopReachability::DesktopReachability(NetworkReachableMode mode, std::vector<std::string> serverUrls,
                                         InterfaceProbe probe)
    : _mode(mode), _allServersLocal(!serverUrls.empty()), _probe(std::move(probe)) {
    for (const auto& url : serverUrls)
        _allServersLocal = _allServersLocal && IsLoopbackUrl(url);
}

bool DesktopReachability::IsNetworkReachable() {
    switch (_mode) {
        case NetworkReachableMode::Reachable:
            return true;
        case NetworkReachableMode::Unreachable:
            return false;
        case NetworkReachableMode::Auto:
            break;
    }
    if (_allServersLocal) return true;
    const auto now = std::chrono::steady_clock::now();
    // _probed forces the first probe, since the initial time point says nothing about when one
    // ran.
    if (!_probed || now - _probedAt >= PROBE_INTERVAL) {
        _lastProbe = _probe();
        _probedAt = now;
        _probed = true;
    }
    return _lastProbe;
}

bool DesktopReachability::HasNonLoopbackInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // Entries can come without an address, so that is tested before the family is read below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        found = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

bool DesktopReachability::IsLoopbackUrl(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    std::string_view authority = url.substr(scheme + 3);
    // Cut at the path first, so that an "@" in a path or query is not taken for the end of the
    // user part.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // Brackets are handled before the port is cut off, because an IPv6 address has colons of its
    // own.
    if (host.starts_with('[')) {
        host = host.substr(0, host.find(']') + 1);
        return host == "[::1]";
    }
    host = host.substr(0, host.find(':'));
    if (host == "localhost") return true;
    // 127.0.0.0/8: four dotted numbers starting with 127.
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

}  // namespace platform
