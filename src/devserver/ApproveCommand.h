#pragma once
// "lyricanto-devserver approve": pays (or with --refuse, refuses and refunds) cash-outs under
// review in a state folder, while the server runs or not; the server's next answer shows the new
// state. Prints one line per order; the exit status is 1 when an order was unknown or already
// decided, 2 when the state cannot be opened.
#include <iosfwd>

#include "devserver/CommandLine.h"

namespace devserver {

class ApproveCommand {
public:
    static int Run(const ApproveOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace devserver
