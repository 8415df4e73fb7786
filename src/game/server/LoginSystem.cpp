/*
 * Keeps a local copy of the check-in calendar and answers questions about it without contacting
 * the server. RequestData sends the query through BlockManager, and the answer arrives later in
 * OnCheckHistory, which replaces the copy. isRequesting links the two: it blocks a second query
 * until an answer has come.
 */
#include "game/server/LoginSystem.h"

#include "engine/core/Log.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BaseConfig.h"
#include "game/server/BlockManager.h"
#include "game/server/OPERATION.h"

void LoginSystem::onAwake() {
    Message::AddListener(OPERATION::CHECKIN_HISTORY, {this, &LoginSystem::OnCheckHistory});
    Message::AddListener(MsgType::TOMORROW_COMMING, {this, &LoginSystem::OnTomorrowComming});
}

void LoginSystem::OnDestroy() {
    Message::RemoveListener(OPERATION::CHECKIN_HISTORY, {this, &LoginSystem::OnCheckHistory});
    Message::RemoveListener(MsgType::TOMORROW_COMMING, {this, &LoginSystem::OnTomorrowComming});
}

void LoginSystem::OnTomorrowComming(const std::any&) {
    RequestData();
}

void LoginSystem::RequestData() {
    if (isRequesting) return;
    isRequesting = true;
    BlockManager::inst().QueryCheckInHistory();
}

void LoginSystem::OnCheckHistory(const std::any& payload) {
    const auto* days = std::any_cast<std::vector<CheckinInfo>>(&payload);
    if (days) {
        // The payload is const, so the days are copied before their amounts are changed.
        CheckinInfos = *days;
        for (CheckinInfo& day : *CheckinInfos) {
            // Red-packet days keep the credit the server sent; the others get theirs from the
            // table.
            if (day.type == BaseConfig::CHECKIN_TYPE_RED) continue;
            // A day outside the calendar has no amount of its own: it shows none rather than
            // reading past the table.
            if (day.interval >= 0 && day.interval < static_cast<std::int32_t>(RewardList.size())) {
                // Example: index 3 shows 30000, index 2 gives -1.
                day.credit = RewardList[static_cast<std::size_t>(day.interval)];
            } else {
                engine::LogWarning("check-in day index {} outside the calendar", day.interval);
                day.credit = -1;
            }
        }
    } else {
        // A payload of another type drops the old calendar, so stale days are not offered as due.
        CheckinInfos.reset();
    }
    // Cleared on both paths, so a failed answer does not block the next request.
    isRequesting = false;
}

bool LoginSystem::IsLoadingSuccess() const {
    // A calendar with no days counts as not loaded.
    return !isRequesting && CheckinInfos && !CheckinInfos->empty();
}

bool LoginSystem::HasCheckInComplete() const {
    if (!CheckinInfos) return false;
    for (const CheckinInfo& day : *CheckinInfos)
        if (day.checkStatus == BaseConfig::CHECK_STATUS_LATER) return false;
    return true;
}

std::optional<CheckinInfo> LoginSystem::GetTodoInfo() const {
    if (!CheckinInfos) return std::nullopt;
    for (const CheckinInfo& day : *CheckinInfos)
        if (day.checkStatus == BaseConfig::CHECK_STATUS_TODO) return day;
    return std::nullopt;
}

bool LoginSystem::HasCheckIn() const {
    return SpriteManager::IsRedPacketWorking() && GetTodoInfo().has_value();
}
