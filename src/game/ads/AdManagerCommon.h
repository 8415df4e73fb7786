#pragma once
// What every ad unit shares: the analytics report of each step ("AD_Request", "AD_Require",
// "AD_Response", "AD_Show", "AD_Click"), the start time and sources of each unit's most recent
// request, and the handlers and bus announcements run at the next frame.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/ads/AdManager.h"
#include "game/util/Action.h"

class AdManager::Common : public Singleton<AdManager::Common> {
public:
    // The load time "AD_Request" reports, ms (so -0.001 s).
    static constexpr std::int64_t REQUEST_LOAD_TIME_MS = -1;

    void Load(const std::string& unitId, std::string_view source);
    void Show(const std::string& unitId, std::string_view source);
    void OnLoaded(const std::string& unitId);
    void OnLoadError(const std::string& unitId, const std::string& message, Action<> onFailed);
    void OnShow(const std::string& unitId, Action<> onShow, const std::string& adInfoStr);
    void OnClick(const std::string& unitId);
    // Next frame: onRewarded(isRewarded), then onClose (each if given).
    void OnClose(const std::string& unitId, bool isRewarded, Action<bool> onRewarded, Action<> onClose);
    // Next frame: ADS_STATE_CHANGE, no payload.
    void OnVideoStateChange(bool avaiable);
    // Next frame: ADS_WATCH_CHANGE with isPlaying.
    void OnVideoWatch(bool isPlaying);

    // Now minus the unit's start time, ms; 0 when unknown.
    std::int64_t GetLoadTime(const std::string& key) const;
    std::string GetLoadSource(const std::string& key) const;
    std::string GetShowSource(const std::string& key) const;

    // "adunit", "source" ("null" when empty), for "AD_Request" and "AD_Response" also "loadTime"
    // (loadMs / 1000, seconds) and "msg", and "adInfoStr" when given.
    void CollectAdData(std::string_view strEvent, const std::string& unit, std::string_view reason,
                       std::int64_t loadMs, std::string_view source, std::string_view adInfoStr);

    // The main-thread queue: `action` runs at the next frame (at once when no engine runs).
    static void RunNextTurn(std::function<void()> action);
    // `action` runs `seconds` of real time from now, through the engine's timers.
    static void RunAfter(float seconds, std::function<void()> action);

private:
    friend class Singleton<AdManager::Common>;
    Common() = default;

    static std::int64_t NowMs();

    std::map<std::string, std::int64_t, std::less<>> _loadTimeDic;  // ms since 1970-01-01 UTC
    std::map<std::string, std::string, std::less<>> _loadSource;
    std::map<std::string, std::string, std::less<>> _showSource;
};
