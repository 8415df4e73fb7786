/*
 * Reports the steps of an ad's life to analytics and defers the game's handlers to a later frame.
 * Load and Show record a start time and a source per unit id; the callbacks that follow look these
 * up, so one id holds only its latest request. Responses use the load source, while shows and
 * clicks use the show source. Closing and the two video notifications send no analytics event
 * here.
 */
#include "game/ads/AdManagerCommon.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/util/GameUtil.h"

namespace {

constexpr std::string_view AD_REQUEST = "AD_Request";
constexpr std::string_view AD_REQUIRE = "AD_Require";
constexpr std::string_view AD_RESPONSE = "AD_Response";
constexpr std::string_view AD_SHOW = "AD_Show";
constexpr std::string_view AD_CLICK = "AD_Click";

template <class Map>
std::string Remembered(const Map& map, const std::string& key) {
    // Uses find, so looking up an unknown id neither inserts an entry nor fails; it gives an empty
    // string, which is reported as "null".
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

}  // namespace

std::int64_t AdManager::Common::NowMs() {
    return GameUtil::Time::GetMillisecondsByUtcNow();
}

// Without an engine there is no next frame, so the action runs at once, inside the caller.
void AdManager::Common::RunNextTurn(std::function<void()> action) {
    if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
        engine->GetScheduler().RunNextFrame(std::move(action));
        return;
    }
    action();
}

// The delay is counted in real time. Without an engine it is dropped and the action runs
// immediately.
void AdManager::Common::RunAfter(float seconds, std::function<void()> action) {
    if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
        engine->GetScheduler().After(seconds, std::move(action), nullptr, engine::TimeKind::Real);
        return;
    }
    action();
}

void AdManager::Common::Load(const std::string& unitId, std::string_view source) {
    // No time has been measured yet, so a fixed constant is sent as the load time.
    CollectAdData(AD_REQUEST, unitId, "", REQUEST_LOAD_TIME_MS, source, "");
    _loadTimeDic[unitId] = NowMs();
    _loadSource[unitId] = std::string(source);
}

void AdManager::Common::Show(const std::string& unitId, std::string_view source) {
    CollectAdData(AD_REQUIRE, unitId, "", 0, source, "");
    _showSource[unitId] = std::string(source);
    // Restarts the timer that Load started. After a load at 1000 ms and a show at 5000 ms, an
    // error at 5200 ms is reported with 200 ms, though still under the load source.
    _loadTimeDic[unitId] = NowMs();
}

void AdManager::Common::OnLoaded(const std::string& unitId) {
    CollectAdData(AD_RESPONSE, unitId, "success", GetLoadTime(unitId), GetLoadSource(unitId), "");
}

void AdManager::Common::OnLoadError(const std::string& unitId, const std::string& message,
                                    Action<> onFailed) {
    CollectAdData(AD_RESPONSE, unitId, message, GetLoadTime(unitId), GetLoadSource(unitId), "");
    // The handler is captured by copy, so it stays callable even if the unit replaces its own
    // before the next frame.
    if (onFailed) RunNextTurn([onFailed] { onFailed(); });
}

void AdManager::Common::OnShow(const std::string& unitId, Action<> onShow, const std::string& adInfoStr) {
    CollectAdData(AD_SHOW, unitId, "", 0, GetShowSource(unitId), adInfoStr);
    if (onShow) RunNextTurn([onShow] { onShow(); });
}

void AdManager::Common::OnClick(const std::string& unitId) {
    CollectAdData(AD_CLICK, unitId, "", 0, GetShowSource(unitId), "");
}

void AdManager::Common::OnClose(const std::string&, bool isRewarded, Action<bool> onRewarded,
                                Action<> onClose) {
    RunNextTurn([isRewarded, onRewarded, onClose] {
        // The reward result is delivered before the close, in the same turn, so a close handler
        // can rely on it. Either handler may be empty.
        if (onRewarded) onRewarded(isRewarded);
        if (onClose) onClose();
    });
}

void AdManager::Common::OnVideoStateChange(bool) {
    // The new state is not part of the message; listeners learn only that something changed.
    RunNextTurn([] { Message::Send(MsgType::ADS_STATE_CHANGE); });
}

void AdManager::Common::OnVideoWatch(bool isPlaying) {
    // The payload is a bool inside std::any, so receivers have to cast to exactly that type.
    RunNextTurn([isPlaying] { Message::Send(MsgType::ADS_WATCH_CHANGE, std::any(isPlaying)); });
}

std::int64_t AdManager::Common::GetLoadTime(const std::string& key) const {
    const auto found = _loadTimeDic.find(key);
    // An id that was never loaded or shown counts as 0 ms.
    return found == _loadTimeDic.end() ? 0 : NowMs() - found->second;
}

std::string AdManager::Common::GetLoadSource(const std::string& key) const {
    return Remembered(_loadSource, key);
}

std::string AdManager::Common::GetShowSource(const std::string& key) const {
    return Remembered(_showSource, key);
}

void AdManager::Common::CollectAdData(std::string_view strEvent, const std::string& unit,
                                      std::string_view reason, std::int64_t loadMs, std::string_view source,
                                      std::string_view adInfoStr) {
    AnalyticsDictionary& params = AnalyticsTool::inst().GetTempDic();
    params.Set("adunit", unit);
    params.Set("source", source.empty() ? std::string_view("null") : source);
    // Other events drop the time and the reason, for which their callers pass 0 and an empty text.
    if (strEvent == AD_REQUEST || strEvent == AD_RESPONSE) {
        // Milliseconds become seconds: 2500 is sent as 2.5. The cast comes first, as integer
        // division would lose the fraction.
        params.Set("loadTime", static_cast<float>(loadMs) / 1000.0f);
        params.Set("msg", reason);
    }
    // Without ad details the key is left out instead of being sent empty.
    if (!adInfoStr.empty()) params.Set("adInfoStr", adInfoStr);
    AnalyticsTool::inst().EventBuild(strEvent, params);
}
