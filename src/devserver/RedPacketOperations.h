#pragma once
// QUERY_REWARD decides the amount of a new red packet of a kind and keeps it pending; asking
// again before it is banked answers the same amount. PERFORM_REWARD banks the pending packet of
// that kind into the balance; with none pending it credits nothing and answers the balance as it
// is, so a repeated request never pays twice.
#include <nlohmann/json_fwd.hpp>

#include "devserver/OperationResult.h"
#include "devserver/ServerContext.h"

namespace devserver {

struct Account;

class RedPacketOperations {
public:
    explicit RedPacketOperations(ServerContext context) : _context(context) {}

    OperationResult QueryReward(const Account& account, const nlohmann::json& request);
    OperationResult PerformReward(const Account& account, const nlohmann::json& request);

private:
    ServerContext _context;
};

}  // namespace devserver
