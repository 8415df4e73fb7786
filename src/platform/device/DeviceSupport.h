#pragma once
// The makers' device support class ("com.corvex.utils.helper.Helper" on Android): identifiers
// of this device. The desktop stand-in keeps a random id in the data folder.
#include <string>

namespace platform {

class IDeviceSupport {
public:
    virtual ~IDeviceSupport() = default;
    virtual std::string GetDeviceId() = 0;    // stable across runs
    virtual std::string GetIDFA() = 0;        // advertising id; may be empty
    virtual std::string GetMacAddress() = 0;  // no hardware address is read on the desktop: empty
};

}  // namespace platform
