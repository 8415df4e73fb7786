/*
 * Settles cash-outs from the command line by opening the state file directly and passing each
 * order number to CashOutLedger::Decide. Named orders come first, followed by all those under
 * review when that option is set. Each order is decided on its own, so a refused number does not
 * stop the ones after it, and the exit status remembers that one failed.
 */
#include "devserver/ApproveCommand.h"

#include <chrono>
#include <ostream>

#include "devserver/CashOutLedger.h"
#include "devserver/Database.h"
#include "devserver/MoneyText.h"
#include "devserver/StateSchema.h"

namespace devserver {
namespace {

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int ApproveCommand::Run(const ApproveOptions& options, std::ostream& out, std::ostream& err) {
    const auto file = options.stateDir / StateSchema::FILE_NAME;
    std::error_code error;
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing, so both end in status 2.
    if (!std::filesystem::is_regular_file(file, error)) {
        err << "no dev server state in " << options.stateDir.string() << "\n";
        return 2;
    }
    auto db = Database::Open(file);
    if (!db) {
        err << db.ErrorMessage() << "\n";
        return 2;
    }
    try {
        StateSchema::Apply(**db);
        CashOutLedger ledger(**db);
        std::vector<std::string> orders = options.orders;
        // Orders under review are added behind the named ones. An order that is in both lists is
        // settled the first time and reported as already decided the second time, which sets the
        // status to 1.
        if (options.all) {
            for (const auto& order : ledger.AllUnderReview())
                orders.push_back(order.orderNo);
            // An empty list is not a failure here: the loop below does nothing and the status
            // stays 0.
            if (orders.empty()) out << "no cash-out is waiting for review\n";
        }
        const auto decision =
            options.refuse ? CashOutLedger::Decision::Refuse : CashOutLedger::Decision::Approve;
        int status = 0;
        for (const auto& orderNo : orders) {
            CashOutOrder order;
            // Decide fills order only when it returns Done, so the other two cases print the
            // requested orderNo instead.
            switch (ledger.Decide(orderNo, decision, NowMs(), &order)) {
                case CashOutLedger::DecideOutcome::Done:
                    out << (options.refuse ? "refused " : "approved ") << order.orderNo << ": "
                        << MoneyText(order.amount) << " for account " << order.accountId
                        << (options.refuse ? " (refunded)" : " (paid)") << "\n";
                    break;
                case CashOutLedger::DecideOutcome::NotFound:
                    err << "no cash-out " << orderNo << "\n";
                    status = 1;
                    break;
                case CashOutLedger::DecideOutcome::AlreadyDecided:
                    err << "cash-out " << orderNo << " is not under review any more\n";
                    status = 1;
                    break;
            }
        }
        return status;
    } catch (const DatabaseError& e) {
        err << "state file error: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace devserver
