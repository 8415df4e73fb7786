#pragma once
// The reward API behind "/api/app/fc/": decrypts a request, picks its operation, checks the
// account token (every operation but the account start needs one), runs the operation in one
// database transaction, and answers the envelope {msg, code, data} encrypted the same way.
// Operations run one at a time; the HTTP layer only moves bytes.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/AccountOperations.h"
#include "devserver/BattleOperations.h"
#include "devserver/CashOutOperations.h"
#include "devserver/CheckinOperations.h"
#include "devserver/Operation.h"
#include "devserver/RedPacketOperations.h"
#include "devserver/ServerContext.h"
#include "devserver/WireCipher.h"

namespace devserver {

class FaultHooks;
struct Fault;

struct ApiRequest {
    std::string_view path;             // below the API root, e.g. "user/start"
    std::string_view body;             // base64 text
    std::optional<std::string> token;  // the "token" header, when sent
};

struct ApiReply {
    int httpStatus = 200;
    std::string body;
    std::string operation = "-";       // for the log
    std::optional<int64_t> accountId;  // for the log
    std::string outcome;               // for the log: "ok", "refused 401 ...", "fault garbage"
    int delayMs = 0;                   // a slow fault: how long to wait before answering
};

class RewardApi {
public:
    // quotedAnswers: wrap every answer in JSON double quotes (the game accepts both forms).
    RewardApi(ServerContext context, WireCipher cipher, FaultHooks& faults, bool quotedAnswers);

    ApiReply Handle(const ApiRequest& request);
    // The robbery test hook (BattleOperations::RobEveryAccount), one transaction between requests;
    // -1 when the state file failed.
    int RobEveryAccount();

    static std::string Envelope(const OperationResult& result);

private:
    OperationResult Run(Operation op, const std::optional<std::string>& token, const nlohmann::json& record,
                        std::optional<int64_t>& accountId);
    void AnswerFault(const Fault& fault, ApiReply& reply) const;
    std::string Answer(std::string base64) const;

    ServerContext _context;
    WireCipher _cipher;
    FaultHooks& _faults;
    bool _quotedAnswers;
    AccountOperations _accountOperations;
    RedPacketOperations _redPacketOperations;
    CashOutOperations _cashOutOperations;
    CheckinOperations _checkinOperations;
    BattleOperations _battleOperations;
    std::mutex _mutex;
};

}  // namespace devserver
