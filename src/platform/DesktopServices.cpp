/*
 * Builds the desktop set of platform services inside one owning object and publishes them to the
 * game as plain pointers in a Services table. Create stops with an Error if the data folder, its
 * lock or the preference store cannot be had; otherwise it returns a fully wired object. After
 * that, BeginFrame polls HTTP, EndFrame flushes preferences, and destruction saves them once more.
 */
#include "platform/DesktopServices.h"

#include <spdlog/spdlog.h>

#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/JsonLinesAttribution.h"
#include "platform/analytics/JsonLinesEventAnalytics.h"
#include "platform/device/DesktopDeviceSupport.h"
#include "platform/device/DesktopReachability.h"
#include "platform/device/DesktopStorePage.h"
#include "platform/device/LogVibration.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/storage/ClipCache.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace platform {

Result<std::unique_ptr<DesktopServices>> DesktopServices::Create(const Settings& settings, Options options) {
    auto folder = DataFolder::EnsurePrivate(options.dataFolder);
    if (!folder) return Error{"data folder: " + folder.ErrorMessage()};
    // The lock comes before the preference store is opened, so a folder that cannot be locked is
    // left without its store being touched.
    auto lock = DataFolderLock::Acquire(*folder, options.folderInUse);
    if (!lock) return Error{lock.ErrorMessage()};
    auto preferences = SqlitePreferenceStore::Open(*folder / SqlitePreferenceStore::FILE_NAME);
    if (!preferences) return Error{"preference store: " + preferences.ErrorMessage()};

    std::unique_ptr<DesktopServices> made(new DesktopServices());
    DesktopServices& d = *made;
    d._lock.emplace(std::move(lock.Value()));
    d._settings = settings;
    d._preferences = std::move(preferences.Value());
    d._saveFile = SaveFileStore::Open(*folder / SaveFileStore::FILE_NAME);
    d._clipCache = std::make_unique<ClipCache>(*folder / ClipCache::FOLDER_NAME, settings.ClipCacheBytes());
    d._http = std::make_unique<CurlHttpClient>(settings.caFile.string());
    d._device = std::make_unique<DesktopDeviceSupport>(*folder);
    d._reachability = std::make_unique<DesktopReachability>(
        settings.networkReachable,
        std::vector<std::string>{settings.rewardServerOrigin, settings.songStoreBaseUrl});
    d._vibration = std::make_unique<LogVibration>();
    d._storePage = std::make_unique<DesktopStorePage>(settings.storePageUrl);
    // Both analytics services below receive this log by reference, so it must exist first.
    d._analyticsLog = std::make_unique<AnalyticsLog>(options.analyticsLog);
    d._eventAnalytics = std::make_unique<JsonLinesEventAnalytics>(*d._analyticsLog, options.frameCount);
    d._attribution = std::make_unique<JsonLinesAttribution>(*d._analyticsLog);

    // The table owns nothing: its pointers hold only while this object lives. They survive the
    // return because the object stays on the heap.
    Services& s = d._services;
    s.http = d._http.get();
    s.preferences = d._preferences.get();
    s.saveFile = d._saveFile.get();
    s.clipCache = d._clipCache.get();
    // Points at the copy held here, so the caller's settings may go away.
    s.settings = &d._settings;
    s.device = d._device.get();
    s.reachability = d._reachability.get();
    s.vibration = d._vibration.get();
    s.storePage = d._storePage.get();
    s.eventAnalytics = d._eventAnalytics.get();
    s.attribution = d._attribution.get();
    // Moved last, since the event analytics above also takes frameCount.
    s.frameCount = std::move(options.frameCount);
    spdlog::info("platform services ready: data folder {}; {}", folder->string(), settings.DescribeForLog());
    return made;
}

DesktopServices::~DesktopServices() {
    // Null if construction was cut short by an exception before the store was handed over.
    if (_preferences) _preferences->Save();
}

void DesktopServices::BeginFrame() {
    // Callbacks of finished requests run inside this call, completing any waiting HttpCall.
    _http->Poll();
}

void DesktopServices::EndFrame() {
    _preferences->FlushFrame();
}

}  // namespace platform
