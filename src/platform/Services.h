#pragma once
// How the layers above reach the platform: one set of interface pointers, filled by the app at
// boot (the real back-ends) and by tests (doubles). Nothing here owns a service; whoever fills a
// slot keeps the object alive for as long as the slot points at it.
//
//   auto& services = platform::Services::Current();
//   if (services.http) services.http->Send(...);
//
// Tests install their own set for one scope and get the previous one back afterwards:
//
//   platform::Services doubles;
//   doubles.preferences = &memoryStore;
//   platform::ScopedServices scope(doubles);
//
// A slot may be empty (a test that needs only some services); callers that can run without a
// service check for null.
#include <cstdint>
#include <functional>

namespace platform {

class IHttpClient;
class IPreferenceStore;
class SaveFileStore;
class ClipCache;
struct Settings;
class IDeviceSupport;
class IReachability;
class IVibration;
class IStorePage;
class IEventAnalyticsPlugin;
class IAttributionPlugin;

struct Services {
    IHttpClient* http = nullptr;
    IPreferenceStore* preferences = nullptr;  // the key-value preference store
    SaveFileStore* saveFile = nullptr;        // "prefsData.txt"
    ClipCache* clipCache = nullptr;           // song clips heard before; empty: every clip is downloaded
    const Settings* settings = nullptr;       // deployment settings
    IDeviceSupport* device = nullptr;         // the support class: device id, advertising id
    IReachability* reachability = nullptr;
    IVibration* vibration = nullptr;
    IStorePage* storePage = nullptr;
    IEventAnalyticsPlugin* eventAnalytics = nullptr;
    IAttributionPlugin* attribution = nullptr;
    // The engine's frame count, for log lines and analytics records (the platform layer is below
    // the engine and cannot ask it). Empty: frame 0.
    std::function<std::int64_t()> frameCount;

    std::int64_t FrameCount() const { return frameCount ? frameCount() : 0; }

    // The set in force. Main thread only.
    static Services& Current();
};

// Puts a set of services in force for its lifetime, then restores the previous set.
class ScopedServices {
public:
    explicit ScopedServices(const Services& services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services _previous;
};

}  // namespace platform
