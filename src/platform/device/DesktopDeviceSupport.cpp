/*
 * Supplies a device id from memory, else from the file in the data folder, else newly made and
 * saved there. The other two identifiers are plain empty strings.
 */
#include "platform/device/DesktopDeviceSupport.h"

#include <openssl/rand.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <random>

#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

constexpr std::size_t ID_BYTES = 16;

// Accepts what NewDeviceId produces: 32 characters, digits or a to f. Upper case is refused.
bool IsDeviceId(const std::string& text) {
    if (text.size() != ID_BYTES * 2) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewDeviceId() {
    unsigned char bytes[ID_BYTES];
    // If OpenSSL cannot deliver random bytes, the system's random device fills the array, so an id
    // is made in either case.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device device;
        for (auto& b : bytes)
            b = static_cast<unsigned char>(device());
    }
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id += DIGITS[b >> 4];
        id += DIGITS[b & 15];
    }
    return id;
}

}  // namespace

DesktopDeviceSupport::DesktopDeviceSupport(std::filesystem::path dataFolder)
    : _dataFolder(std::move(dataFolder)) {}

std::string DesktopDeviceSupport::GetDeviceId() {
    if (!_deviceId.empty()) return _deviceId;
    const auto file = _dataFolder / DEVICE_ID_FILE;
    std::string stored;
    if (std::ifstream in(file); in) std::getline(in, stored);
    // A missing file leaves the text empty, which fails this test just as damaged content does;
    // both lead to a new id that replaces the file.
    if (IsDeviceId(stored)) {
        _deviceId = stored;
        return _deviceId;
    }
    _deviceId = NewDeviceId();
    if (std::string error = AtomicFile::Write(file, _deviceId + "\n"); !error.empty())
        spdlog::error("cannot keep the device id: {}; it holds for this run only", error);
    return _deviceId;
}

std::string DesktopDeviceSupport::GetIDFA() {
    return {};
}

std::string DesktopDeviceSupport::GetMacAddress() {
    return {};
}

}  // namespace platform
