/*
 * Turns one encrypted request body into one encrypted answer, keeping decryption, routing,
 * execution and answer building as separate steps. Handle decrypts and parses without the lock,
 * picks the operation, lets a configured fault take over, and otherwise calls Run. Run holds the
 * mutex and a database transaction while it checks the token and dispatches to the operation
 * classes, which all work on the same stores through the shared context. Refusals and failures
 * come back as an OperationResult, so they travel in the same envelope as successes.
 * RobEveryAccount takes the same mutex, so it never overlaps a running operation.
 */
#include "devserver/RewardApi.h"

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/CashOutLedger.h"
#include "devserver/Database.h"
#include "devserver/FaultHooks.h"
#include "devserver/RequestLog.h"
#include "devserver/ServerClock.h"
#include "platform/json/BoundedJson.h"

namespace devserver {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    // The +1 makes the length include the last kept character: for " ab\n" first is 1 and last is
    // 2, giving length 2.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Runs before the record has been validated, so anything but an object with an integer "type"
// counts as 0. The text "1" is therefore 0 as well. The is_object test must come first, because
// at() throws on other JSON values.
int HistoryType(const nlohmann::json& record) {
    if (!record.is_object() || !record.contains("type") || !record.at("type").is_number_integer()) return 0;
    return record.at("type").get<int>();
}

const char* FaultName(FaultKind kind) {
    switch (kind) {
        case FaultKind::Slow:
            return "slow";
        case FaultKind::Garbage:
            return "garbage";
        case FaultKind::BadPadding:
            return "bad-padding";
        case FaultKind::NotJson:
            return "not-json";
        case FaultKind::NoData:
            return "no-data";
        case FaultKind::Code:
            return "code";
        case FaultKind::HttpStatus:
            return "http";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers
    // that check enum switches can point out a new kind left without a word.
    return "?";
}

}  // namespace

// ServerContext consists of references, so the copies given to the operation classes all reach the
// same database, clock and settings. Those objects and the fault hooks must outlive this one.
RewardApi::RewardApi(ServerContext context, WireCipher cipher, FaultHooks& faults, bool quotedAnswers)
    : _context(context),
      _cipher(std::move(cipher)),
      _faults(faults),
      _quotedAnswers(quotedAnswers),
      _accountOperations(context),
      _redPacketOperations(context),
      _cashOutOperations(context),
      _checkinOperations(context),
      _battleOperations(context) {}

ApiReply RewardApi::Handle(const ApiRequest& request) {
    ApiReply reply;
    const std::optional<std::string> plain = _cipher.Decrypt(Trimmed(request.body));
    // A body that cannot be decrypted becomes a null record. Routing still works with it, so the
    // log names the operation and the refusal is worded further down.
    const nlohmann::json record = plain ? platform::ParseBoundedJson(*plain) : nlohmann::json();

    const auto op = OperationForPath(request.path, HistoryType(record));
    if (!op) {
        // An unknown path is answered in plain text with an HTTP status. Refusals of known
        // operations keep HTTP status 200 and carry their code inside the encrypted envelope.
        reply.httpStatus = 404;
        reply.body = "no such operation";
        reply.outcome = "unknown path";
        return reply;
    }
    reply.operation = OperationName(*op);

    if (auto fault = _faults.Take(reply.operation)) {
        // Every fault except Slow replaces the operation: Run is not called, so no account
        // changes. A slow one runs normally and only notes the delay here; the caller does the
        // waiting, outside the lock.
        if (fault->kind != FaultKind::Slow) {
            AnswerFault(*fault, reply);
            return reply;
        }
        reply.delayMs = fault->delayMs;
    }

    OperationResult result;
    // Tested before the object check, because a null record fails that too and would get the
    // message for a malformed record.
    if (!plain)
        result = OperationResult::Refused(CODE_BAD_REQUEST, "请求无法解密");
    else if (!record.is_object())
        result = OperationResult::Refused(CODE_BAD_REQUEST, "请求格式错误");
    else
        result = Run(*op, request.token, record, reply.accountId);

    reply.body = Answer(_cipher.Encrypt(Envelope(result)));
    reply.outcome =
        result.code == CODE_OK ? "ok" : "refused " + std::to_string(result.code) + " " + result.msg;
    if (reply.delayMs > 0) reply.outcome += " (slow " + std::to_string(reply.delayMs) + " ms)";
    return reply;
}

int RewardApi::RobEveryAccount() {
    std::lock_guard lock(_mutex);
    int robbed = 0;
    try {
        _context.db.Transaction([&] { robbed = _battleOperations.RobEveryAccount(); });
    } catch (const std::exception&) {
        // The exception stops here, so the caller sees a failure only as a negative count, which
        // differs from 0 accounts robbed.
        return -1;
    }
    return robbed;
}

OperationResult RewardApi::Run(Operation op, const std::optional<std::string>& token,
                               const nlohmann::json& record, std::optional<int64_t>& accountId) {
    std::lock_guard lock(_mutex);
    try {
        return _context.db.Transaction([&]() -> OperationResult {
            // Runs ahead of every operation, even one refused for its token, so that balances and
            // cash-out states read afterwards already include approvals that have come due.
            _context.cashOuts.ApproveDue(_context.clock.NowMs(), _context.economy.approveAfterMs);
            // Handled before the token check, since this operation is the one that needs none. The
            // id is passed on for the log only on success.
            if (op == Operation::START_USER_ACCOUNT) {
                int64_t id = 0;
                auto result = _accountOperations.StartUserAccount(record, &id);
                if (result.code == CODE_OK) accountId = id;
                return result;
            }
            const auto account = token ? _context.accounts.FindByToken(*token) : std::nullopt;
            if (!account) return OperationResult::Refused(CODE_UNAUTHORIZED, "登录已失效，请重新登录");
            // Set before dispatch and outside the result, so the log still has the account when
            // the operation refuses or throws.
            accountId = account->id;
            switch (op) {
                case Operation::QUERY_REWARD:
                    return _redPacketOperations.QueryReward(*account, record);
                case Operation::PERFORM_REWARD:
                    return _redPacketOperations.PerformReward(*account, record);
                case Operation::PERFORM_REDRAW:
                    return _cashOutOperations.PerformRedraw(*account, record);
                case Operation::REDRAW_HISTORY:
                    return _cashOutOperations.RedrawHistory(*account);
                case Operation::CHECKIN_HISTORY:
                    return _checkinOperations.CheckinHistory(*account);
                case Operation::CHECKIN:
                    return _checkinOperations.Checkin(*account, record);
                case Operation::BATTLE_HEART:
                    return _battleOperations.Heart(*account);
                case Operation::BATTLE_INFOS:
                    return _battleOperations.Infos(*account);
                case Operation::REVENGE_INFOS:
                    return _battleOperations.History(*account, true);
                case Operation::BATTLE_HISTORY:
                    return _battleOperations.History(*account, false);
                case Operation::BATTLE_START:
                    return _battleOperations.Start(*account, record);
                // Already answered above; the case is listed so that the switch covers every
                // enumerator without a default.
                case Operation::START_USER_ACCOUNT:
                    break;
            }
            return OperationResult::Refused(CODE_SERVER_ERROR, "未知操作");
        });
    } catch (const std::exception& e) {
        // The exception text goes to the log only; the player gets a general message with code
        // 500.
        RequestLog::Note(std::string(OperationName(op)) + " failed: " + e.what());
        return OperationResult::Refused(CODE_SERVER_ERROR, "服务器繁忙，请稍后再试");
    }
}

// Each kind breaks a different layer of the answer: the base64 text, the padding, the JSON, the
// envelope's data, its code, or the HTTP status. Garbage and HttpStatus skip Answer, so their
// bodies are neither encrypted nor quoted. The outcome reads, for example, "fault http 503".
void RewardApi::AnswerFault(const Fault& fault, ApiReply& reply) const {
    reply.outcome = std::string("fault ") + FaultName(fault.kind);
    switch (fault.kind) {
        case FaultKind::Garbage:
            reply.body = "%%% not an answer %%%";
            break;
        case FaultKind::BadPadding:
            reply.body = Answer(_cipher.BadPaddingText());
            break;
        case FaultKind::NotJson:
            reply.body = Answer(_cipher.Encrypt("this is not JSON"));
            break;
        case FaultKind::NoData:
            reply.body = Answer(_cipher.Encrypt(R"({"msg":"success","code":200})"));
            break;
        case FaultKind::Code:
            reply.body = Answer(_cipher.Encrypt(Envelope(OperationResult::Refused(fault.code, fault.msg))));
            reply.outcome += " " + std::to_string(fault.code);
            break;
        case FaultKind::HttpStatus:
            reply.httpStatus = fault.httpStatus;
            reply.body = "injected fault";
            reply.outcome += " " + std::to_string(fault.httpStatus);
            break;
        case FaultKind::Slow:
            break;
    }
}

std::string RewardApi::Answer(std::string base64) const {
    // Base64 has no quotes or backslashes, so putting quotes around it gives a valid JSON string
    // without escaping.
    return _quotedAnswers ? "\"" + base64 + "\"" : base64;
}

// dataJson is inserted as it stands, so it must be valid JSON text; an empty string would break
// the envelope. Code 401 with message "x" gives {"msg":"x","code":401,"data":null}.
std::string RewardApi::Envelope(const OperationResult& result) {
    return "{\"msg\":" +
           nlohmann::json(result.msg).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           ",\"code\":" + std::to_string(result.code) + ",\"data\":" + result.dataJson + "}";
}

}  // namespace devserver
