#pragma once
// START_USER_ACCOUNT: finds or opens the device's account and answers its settings with a new
// token. The only operation that needs no token.
#include <nlohmann/json_fwd.hpp>

#include "devserver/OperationResult.h"
#include "devserver/ServerContext.h"

namespace devserver {

struct Account;

class AccountOperations {
public:
    static constexpr std::size_t MAX_IDENTITY_LENGTH = 256;

    explicit AccountOperations(ServerContext context) : _context(context) {}

    // The account id of a successful login comes back through signedIn.
    OperationResult StartUserAccount(const nlohmann::json& request, int64_t* signedIn);

private:
    ServerContext _context;
};

}  // namespace devserver
