#pragma once
// CHECKIN_HISTORY answers the account's seven-day calendar as of the server's date; CHECKIN
// claims today's day (only that one) and pays red-packet days into the balance.
#include <nlohmann/json_fwd.hpp>

#include "devserver/OperationResult.h"
#include "devserver/ServerContext.h"

namespace devserver {

struct Account;

class CheckinOperations {
public:
    explicit CheckinOperations(ServerContext context) : _context(context) {}

    OperationResult CheckinHistory(const Account& account);
    OperationResult Checkin(const Account& account, const nlohmann::json& request);

private:
    ServerContext _context;
};

}  // namespace devserver
