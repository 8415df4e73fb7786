#pragma once
// The desktop stand-in for the support class "com.corvex.utils.helper.Helper". The device id is
// random, made on first use and kept in the data folder, so it is stable across runs and changes
// only when the app's data are cleared. No hardware address is read.
#include <filesystem>
#include <string>

#include "platform/device/DeviceSupport.h"

namespace platform {

class DesktopDeviceSupport final : public IDeviceSupport {
public:
    static constexpr const char* SUPPORT_CLASS = "com.corvex.utils.helper.Helper";
    static constexpr const char* DEVICE_ID_FILE = "device_id";

    explicit DesktopDeviceSupport(std::filesystem::path dataFolder);

    std::string GetDeviceId() override;
    std::string GetIDFA() override;        // no advertising id on the desktop: empty
    std::string GetMacAddress() override;  // empty

private:
    std::filesystem::path _dataFolder;
    std::string _deviceId;  // cached after the first call
};

}  // namespace platform
