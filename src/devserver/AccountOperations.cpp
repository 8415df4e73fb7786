/*
 * Handles the sign-in request: checks the device's fields, signs the device in through the account
 * store, and builds a JSON reply from the account, today's banked counts and the cash-out status.
 * Refusals return before the store is touched, so a bad request creates no account.
 */
#include "devserver/AccountOperations.h"

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/CashOutLedger.h"
#include "devserver/DailyLimits.h"
#include "devserver/Database.h"
#include "devserver/MoneyText.h"
#include "devserver/RedPacketPolicy.h"
#include "devserver/RequestFields.h"
#include "devserver/ServerClock.h"

namespace devserver {

OperationResult AccountOperations::StartUserAccount(const nlohmann::json& request, int64_t* signedIn) {
    RequestFields fields(request);
    DeviceIdentity device;
    device.uuid = fields.Text("uuid");
    device.advertisingId = fields.Text("advertisingId");
    device.macAddress = fields.Text("macAddress");
    device.location = fields.Text("location");
    if (!fields.Ok()) return OperationResult::Refused(CODE_BAD_REQUEST, "请求参数错误: " + fields.Problem());
    // Without a device identity every such device would share one account.
    if (device.uuid.empty()) return OperationResult::Refused(CODE_BAD_REQUEST, "缺少设备标识");
    // size() counts bytes, so a location in Chinese reaches the limit with fewer characters than
    // one in ASCII.
    if (device.uuid.size() > MAX_IDENTITY_LENGTH || device.advertisingId.size() > MAX_IDENTITY_LENGTH ||
        device.macAddress.size() > MAX_IDENTITY_LENGTH || device.location.size() > MAX_IDENTITY_LENGTH)
        return OperationResult::Refused(CODE_BAD_REQUEST, "设备信息过长");

    const int64_t now = _context.clock.NowMs();
    // Derived from the same reading of the clock as the sign-in, so the two cannot fall on
    // different sides of midnight.
    const int64_t today = ServerClock::LocalDayOf(now);
    Login login = _context.accounts.SignIn(device, now, _context.random);
    const Account& account = login.account;
    const int32_t threshold = _context.economy.redrawThreshold;

    // The ordered variant keeps members in the order they are added here.
    nlohmann::ordered_json data;
    data["id"] = account.id;
    data["token"] = login.token;
    data["newUser"] = login.newUser;
    data["total"] = account.total;
    data["videoMax"] = VIDEO_MAX;
    data["wheelMax"] = WHEEL_MAX;
    data["videoCount"] = BankedToday(_context.db, account.id, today, RED_TYPE_RED);
    data["wheelCount"] = BankedToday(_context.db, account.id, today, RED_TYPE_WHEEL);
    data["bonusCount"] = BankedToday(_context.db, account.id, today, RED_TYPE_BOX);
    data["bonusMax"] = BONUS_MAX;
    data["candy"] = account.packetsBanked;
    data["status"] = _context.cashOuts.StatusOf(account.id, account.total, threshold);
    data["text"] = login.newUser ? "欢迎！红包余额满" + MoneyText(threshold) + "即可提现" : std::string();
    data["redraw"] = threshold;
    // Written only on success, so after a refusal the caller's variable keeps its earlier value;
    // null means the caller does not want the id.
    if (signedIn) *signedIn = account.id;
    return OperationResult::Ok(data.dump());
}

}  // namespace devserver
