#pragma once
// Owns the real desktop back-ends of every platform service and the Services set pointing at
// them. The app makes one at boot, puts its set in force and calls the two frame hooks:
//
//   auto made = platform::DesktopServices::Create(settings, {dataFolder, analyticsLogPath, frameCount});
//   if (!made) { print made.ErrorMessage(); exit }
//   platform::ScopedServices scope((*made)->GetServices());
//   engine: at the frame's first step (*made)->BeginFrame();   // HTTP callbacks run here
//           at the frame's last step  (*made)->EndFrame();     // the frame's preferences are saved
//
// Files in the data folder: preferences.db (the preference store), prefsData.txt (the save-file
// store), device_id (the support class's device id), clips/ (the clip cache, made when the first
// clip is kept), instance.lock (held for the life of the process, so that a second game on the
// same folder refuses to start).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Result.h"
#include "platform/Services.h"
#include "platform/settings/Settings.h"
#include "platform/storage/DataFolder.h"

namespace platform {

class AnalyticsLog;
class ClipCache;
class CurlHttpClient;
class DesktopDeviceSupport;
class DesktopReachability;
class DesktopStorePage;
class JsonLinesAttribution;
class JsonLinesEventAnalytics;
class LogVibration;
class SqlitePreferenceStore;

class DesktopServices {
public:
    struct Options {
        std::filesystem::path dataFolder;          // created private (0700) if missing
        std::filesystem::path analyticsLog;        // --analytics-log; empty = analytics kept in memory only
        std::function<std::int64_t()> frameCount;  // the engine's frame count
        bool* folderInUse = nullptr;               // set when another process holds the folder
    };

    static Result<std::unique_ptr<DesktopServices>> Create(const Settings& settings, Options options);
    ~DesktopServices();  // saves pending preferences
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    const Services& GetServices() const { return _services; }
    const Settings& GetSettings() const { return _settings; }
    SqlitePreferenceStore& Preferences() { return *_preferences; }
    SaveFileStore& SaveFile() { return *_saveFile; }
    ClipCache& Clips() { return *_clipCache; }
    CurlHttpClient& Http() { return *_http; }
    JsonLinesEventAnalytics& EventAnalytics() { return *_eventAnalytics; }

    void BeginFrame();  // polls the HTTP client
    void EndFrame();    // flushes the preference store

private:
    DesktopServices() = default;

    std::optional<DataFolderLock> _lock;  // first in, last out: released after the stores close
    Settings _settings;
    std::unique_ptr<SqlitePreferenceStore> _preferences;
    std::unique_ptr<SaveFileStore> _saveFile;
    std::unique_ptr<ClipCache> _clipCache;
    std::unique_ptr<CurlHttpClient> _http;
    std::unique_ptr<DesktopDeviceSupport> _device;
    std::unique_ptr<DesktopReachability> _reachability;
    std::unique_ptr<LogVibration> _vibration;
    std::unique_ptr<DesktopStorePage> _storePage;
    std::unique_ptr<AnalyticsLog> _analyticsLog;
    std::unique_ptr<JsonLinesEventAnalytics> _eventAnalytics;
    std::unique_ptr<JsonLinesAttribution> _attribution;
    Services _services;
};

}  // namespace platform
