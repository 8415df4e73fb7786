/*
 * Turns two game requests into ledger calls and JSON answers. PerformRedraw makes every check
 * before its first write, so a refusal leaves the account as it was; only then does it bind the
 * payee and file the order. The answer's total and status are read after those writes, because the
 * order itself changes both. RedrawHistory only reads.
 */
#include "devserver/CashOutOperations.h"

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/CashOutLedger.h"
#include "devserver/MoneyText.h"
#include "devserver/RequestFields.h"
#include "devserver/ServerClock.h"

namespace devserver {

OperationResult CashOutOperations::PerformRedraw(const Account& account, const nlohmann::json& request) {
    RequestFields fields(request);
    Payee payee;
    payee.payNumber = fields.Text("payNumber");
    payee.phone = fields.Text("phoneNumber");
    payee.holderName = fields.Text("name");
    if (!fields.Ok()) return OperationResult::Refused(CODE_BAD_REQUEST, "请求参数错误: " + fields.Problem());
    if (payee.payNumber.empty() || payee.phone.empty() || payee.holderName.empty())
        return OperationResult::Refused(CODE_BAD_REQUEST, "请填写支付宝账号、手机号和姓名");
    // size() counts bytes, not characters: a Chinese character takes three in UTF-8, so a name of
    // 21 such characters (63 bytes) passes and one of 22 (66) is refused.
    if (payee.payNumber.size() > MAX_PAYEE_LENGTH || payee.phone.size() > MAX_PAYEE_LENGTH ||
        payee.holderName.size() > MAX_PAYEE_LENGTH)
        return OperationResult::Refused(CODE_BAD_REQUEST, "提现信息过长");

    const int32_t threshold = _context.economy.redrawThreshold;
    // One order at a time: a new one has to wait until the last is paid or refused.
    if (_context.cashOuts.UnderReview(account.id))
        return OperationResult::Refused(CODE_CONFLICT, "你有一笔提现正在审核中");
    if (account.total < threshold)
        return OperationResult::Refused(CODE_FORBIDDEN, "红包余额达到" + MoneyText(threshold) + "方可提现");
    // An empty stored value means nothing is bound yet, so the first request may name any payee.
    // The phone is not compared, so a different number is no reason to refuse.
    if (!account.alipay.empty() && account.alipay != payee.payNumber)
        return OperationResult::Refused(CODE_FORBIDDEN, "一台手机只可绑定一个支付宝账号");
    if (!account.holderName.empty() && account.holderName != payee.holderName)
        return OperationResult::Refused(CODE_FORBIDDEN, "提现账号姓名绑定后不可更改");

    // No transaction is opened here. Request has to run inside one, so the caller must hold it.
    _context.accounts.BindPayee(account.id, payee.payNumber, payee.phone, payee.holderName);
    _context.cashOuts.Request(account.id, threshold, payee, _context.clock.NowMs(), _context.random);
    // With a threshold of 10000 and a balance of 12000, this is 2000, and the status below is 1
    // since the new order waits.
    const int32_t total = _context.accounts.Find(account.id)->total;

    nlohmann::ordered_json data;
    data["type"] = 0;
    data["total"] = total;
    data["credit"] = 0;  // nothing was added: the game shows a positive credit as banked money
    data["status"] = _context.cashOuts.StatusOf(account.id, total, threshold);
    data["text"] = "提现申请已提交，请耐心等待审核";
    return OperationResult::Ok(data.dump());
}

OperationResult CashOutOperations::RedrawHistory(const Account& account) {
    // Made an array at once, so an account with no paid orders gets [] and not null.
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& order : _context.cashOuts.Paid(account.id, HISTORY_LIMIT)) {
        nlohmann::ordered_json row;
        row["redrawM"] = order.orderNo;
        row["bonusT"] = order.decidedMs.value_or(order.requestedMs);
        data.push_back(std::move(row));
    }
    return OperationResult::Ok(data.dump());
}

}  // namespace devserver
