/*
 * Builds the JSON answers of the desktop ad plug-ins and posts them to the bridge object through
 * the scheduler, so the command that caused an answer has returned before it arrives.
 */
#include "game/ads/desktop/DesktopAdMessages.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/ads/MopubWrapper.h"
#include "game/config/LocalCfgManager.h"
#include "game/util/GameUtil.h"

void DesktopAdMessages::Post(std::string method, std::string message) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    // Both texts move into the closure, which outlives this call. Without an engine the message is
    // dropped above.
    engine->GetScheduler().RunNextFrame([method = std::move(method), message = std::move(message)] {
        MopubWrapper::SendMessage(MopubWrapper::OBJECT_NAME, method, message);
    });
}

std::string DesktopAdMessages::UnitOnly(std::string_view unitId) {
    return GameUtil::ConvertKeyValue2Json({"unitId", unitId});
}

std::string DesktopAdMessages::Failure(std::string_view unitId, std::string_view errorMsg) {
    return GameUtil::ConvertKeyValue2Json({"unitId", unitId, "errorMsg", errorMsg});
}

std::string DesktopAdMessages::Impression(std::string_view unitId) {
    return GameUtil::ConvertKeyValue2Json(
        {"unitId", unitId, "adInfoStr", LocalCfgManager::GetSingleton().GetTestCfg()});
}
