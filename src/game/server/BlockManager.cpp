/*
 * Builds the request records for accounts, rewards, cash-outs and check-ins, and sends them
 * through one gate that checks isEnable. Answers come back separately, as Message broadcasts keyed
 * by operation, and the four handlers here copy them into the account record. The check-in history
 * answer is handled by LoginSystem instead, which asks for it through this class. Init has to run
 * before requests can go out, and a handled account start then sets off the battle and calendar
 * loading.
 */
#include "game/server/BlockManager.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/battle/BattleManager.h"
#include "game/launch/Message.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/LoginSystem.h"
#include "game/server/MonkeyDefine.h"
#include "game/server/MonkeyHttp.h"
#include "game/server/PostCheckIn.h"
#include "game/server/PostRedrawInfo.h"
#include "game/server/PostRewardInfo.h"
#include "game/server/PostUserInfo.h"
#include "game/server/UserAccountSettings.h"
#include "game/server/UserSetting.h"
#include "game/ui/ContextManager.h"
#include "game/util/GameUtil.h"
#include "platform/Services.h"
#include "platform/device/DeviceSupport.h"

namespace {
constexpr float TIP_SECONDS = 2.0f;
}

// Without a completed Init no listeners were added, so there is nothing to remove.
BlockManager::~BlockManager() {
    if (!isInited) return;
    Message::RemoveListener(OPERATION::START_USER_ACCOUNT, {this, &BlockManager::OnStartUser});
    Message::RemoveListener(OPERATION::QUERY_REWARD, {this, &BlockManager::OnQueryReward});
    Message::RemoveListener(OPERATION::PERFORM_REDRAW, {this, &BlockManager::OnPerformRedraw});
    Message::RemoveListener(OPERATION::PERFORM_REWARD, {this, &BlockManager::OnPerformReward});
}

void BlockManager::Init(bool enable) {
    // Set before the early return, so a later Init can still switch requests on or off.
    isEnable = enable;
    if (isInited) return;
    if (MonkeyHttp* http = MonkeyHttp::GetSingleton()) {
        http->Init();
        _monkeyHttp = http;
    }
    // Each pair added here is removed in the destructor with the same operation and method; keep
    // the two lists in step.
    Message::AddListener(OPERATION::START_USER_ACCOUNT, {this, &BlockManager::OnStartUser});
    Message::AddListener(OPERATION::QUERY_REWARD, {this, &BlockManager::OnQueryReward});
    Message::AddListener(OPERATION::PERFORM_REDRAW, {this, &BlockManager::OnPerformRedraw});
    Message::AddListener(OPERATION::PERFORM_REWARD, {this, &BlockManager::OnPerformReward});
    // This replaces whatever SetUserData or UserData put in the record before the first Init.
    _userData = MonkeyUserData::ReadData();
    isInited = true;
}

// Creating the empty record on demand spares the handlers a null check, but it also makes
// HasUserData return true from then on.
MonkeyUserData& BlockManager::UserData() {
    if (!_userData) _userData.emplace();
    return *_userData;
}

void BlockManager::SendText(OPERATION op, std::string text) {
    // With no transport behind the Ref the text is dropped silently.
    if (MonkeyHttp* http = _monkeyHttp.Get()) http->SendPost(op, std::move(text));
}

void BlockManager::Login() {
    // isLogin is set by the answer, not by the request, so Login can be repeated until an answer
    // has been handled.
    if (isLogin) return;
    SendHttpPost(OPERATION::START_USER_ACCOUNT, CreatePostUser());
}

void BlockManager::QueryReward(std::int32_t type) {
    SendHttpPost(OPERATION::QUERY_REWARD, CreatePostReward(type));
}

void BlockManager::PerformReward(std::int32_t type) {
    UserData().SaveReward();
    SendHttpPost(OPERATION::PERFORM_REWARD, CreatePostReward(type));
}

void BlockManager::PerformRedraw(std::string_view payNumber, std::string_view phoneNumber,
                                 std::string_view name) {
    SpriteManager::SendRedRedrawSendEvent("ClickRedraw");
    UserData().SetRedrawInfo(payNumber, phoneNumber, name);
    SendHttpPost(OPERATION::PERFORM_REDRAW, CreateRewardInfo(payNumber, phoneNumber, name));
}

void BlockManager::CheckIn(std::int32_t day) {
    SendHttpPost(OPERATION::CHECKIN, CreatePostCheckIn(day));
}

void BlockManager::QueryCheckInHistory() {
    // The history requests reuse the reward record for its version and language, with type 0.
    SendHttpPost(OPERATION::CHECKIN_HISTORY, CreatePostReward(0));
}

void BlockManager::RedrawHistory() {
    SendHttpPost(OPERATION::REDRAW_HISTORY, CreatePostReward(0));
}

PostRewardInfo BlockManager::CreatePostReward(std::int32_t type) const {
    PostRewardInfo info;
    info.type = type;
    info.version = MonkeyDefine::AppVersion();
    info.lang = "zh";
    return info;
}

PostRedrawInfo BlockManager::CreateRewardInfo(std::string_view payNumber, std::string_view phoneNumber,
                                              std::string_view name) const {
    PostRedrawInfo info;
    info.version = MonkeyDefine::AppVersion();
    info.payNumber = std::string(payNumber);
    info.phoneNumber = std::string(phoneNumber);
    info.name = std::string(name);
    return info;
}

PostCheckIn BlockManager::CreatePostCheckIn(std::int32_t day) const {
    PostCheckIn info;
    info.day = day;
    return info;
}

// Loads the device identity, or makes and stores one when none can be loaded, so later logins send
// the same identity.
PostUserInfo BlockManager::CreatePostUser() const {
    std::optional<PostUserInfo> stored = PostUserInfo::Load();
    if (!stored) {
        PostUserInfo made;
        made.advertisingId = GameUtil::GetDeviceIdfa();
        // A device without an advertising id gets a generated one in its place.
        if (made.advertisingId.empty()) made.advertisingId = GameUtil::GetUUID();
        made.location = "CN";
        made.uuid = GameUtil::GetUUID();
        // The MAC address is optional: if reading it throws, the field keeps its default and the
        // login goes on.
        try {
            if (platform::IDeviceSupport* device = platform::Services::Current().device)
                made.macAddress = device->GetMacAddress();
        } catch (const std::exception& e) {
            engine::LogDebug("GetMacAddress failed: {}", e.what());
        }
        made.Store();
        stored = std::move(made);
    }
    if (stored->advertisingId.empty()) AnalyticsTool::inst().EventBuild("RED_ADID_ISNULL");
    // Product and version are filled in on each call, after loading, so an identity stored under
    // an older app version still reports the current one.
    stored->product = 1;
    stored->version = MonkeyDefine::AppVersion();
    return *stored;
}

void BlockManager::OnStartUser(const std::any& payload) {
    // The pointer form of any_cast gives null for an empty payload or another type. Such an answer
    // is ignored here and leaves isLogin false.
    const auto* account = std::any_cast<UserAccountSettings>(&payload);
    if (!account) return;
    UserData().SetAccount(*account);
    // The token is stored before the calls below, since RequestData sends a new request straight
    // away.
    UserSetting::SetToken(account->token);
    // The event takes the total divided by 100, so 1234 is sent as 12.34.
    SpriteManager::SendRedInitEvent(static_cast<float>(account->total) / 100.0f);
    isLogin = true;
    if (BattleManager* battle = BattleManager::GetSingleton()) battle->Init();
    if (LoginSystem* login = LoginSystem::Instance()) login->RequestData();
}

void BlockManager::OnQueryReward(const std::any& payload) {
    const auto* info = std::any_cast<BaseResponseInfo>(&payload);
    if (!info) return;
    UserData().SetRewardRes(*info);
    // The answer to the query has now been taken over, so no unopened reward is left marked.
    UserData().hasUnopenReward = false;
    if (!info->text.empty()) UI::ContextManager::PushTip(info->text, TIP_SECONDS);
}

void BlockManager::OnPerformReward(const std::any& payload) {
    const auto* info = std::any_cast<BaseResponseInfo>(&payload);
    if (!info) return;
    MonkeyUserData& user = UserData();
    user.SetRewardRes(*info);
    // The packet is counted when the pay-out answer arrives, not when PerformReward asks for it.
    user.AddRedPkgCnt();
    if (!info->text.empty()) UI::ContextManager::PushTip(info->text, TIP_SECONDS);
    SpriteManager::SendRedSaveFinishEvent(static_cast<float>(user.curRewardCash) / 100.0f, "OPEN_RED",
                                          "success");
}

void BlockManager::OnPerformRedraw(const std::any& payload) {
    const auto* info = std::any_cast<BaseResponseInfo>(&payload);
    if (!info) return;
    UserData().SetRewardRes(*info);
    if (!info->text.empty()) UI::ContextManager::PushTip(info->text, TIP_SECONDS);
}
