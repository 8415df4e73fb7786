#pragma once
// PERFORM_REDRAW files a cash-out of the threshold amount once the balance has reached it; the
// first one binds the Alipay account and the holder's name to the account for good.
// REDRAW_HISTORY lists the paid cash-outs, newest first.
#include <nlohmann/json_fwd.hpp>

#include "devserver/OperationResult.h"
#include "devserver/ServerContext.h"

namespace devserver {

struct Account;

class CashOutOperations {
public:
    static constexpr std::size_t MAX_PAYEE_LENGTH = 64;
    static constexpr int HISTORY_LIMIT = 50;

    explicit CashOutOperations(ServerContext context) : _context(context) {}

    OperationResult PerformRedraw(const Account& account, const nlohmann::json& request);
    OperationResult RedrawHistory(const Account& account);

private:
    ServerContext _context;
};

}  // namespace devserver
