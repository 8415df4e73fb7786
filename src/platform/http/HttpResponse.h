#pragma once
#include <string>
#include <string_view>

namespace platform {

struct HttpResponse {
    long status = 0;   // HTTP status; 0 when no answer arrived
    std::string body;  // raw bytes (text or audio)
    // Empty only for a completed transfer with a 2xx status. Connection errors, time-outs,
    // TLS failures and HTTP error statuses all give a text.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

bool IsSuccessStatus(long status);
// The error text of an answer with a non-2xx status, e.g. "HTTP 404 Not Found".
std::string HttpStatusError(long status, std::string_view reason = {});

}  // namespace platform
