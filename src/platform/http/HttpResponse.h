#pragma once
#include <string>
#include <string_view>

namespace platform {

// What kind of failure a transfer ended in, for what the player is told; the error text keeps the
// detail for logs.
enum class HttpFailure {
    None,
    NoConnection,  // no server reached: refused, unresolved, TLS not established, connection lost
    TimedOut,
    ServerError,  // the server answered with an HTTP error status
    BadAnswer,    // an answer arrived that cannot be read (cut short, too large, garbled)
};

struct HttpResponse {
    long status = 0;   // HTTP status; 0 when no answer arrived
    std::string body;  // raw bytes (text or audio)
    // Empty only for a completed transfer with a 2xx status. Connection errors, time-outs,
    // TLS failures and HTTP error statuses all give a text.
    std::string error;
    // Set by the client that knows the cause; left None, Kind() works it out from the status.
    HttpFailure failure = HttpFailure::None;

    bool Succeeded() const { return error.empty(); }
    // None for a success; else `failure`, or without one: ServerError for an HTTP error status,
    // NoConnection when no answer arrived.
    HttpFailure Kind() const;
};

bool IsSuccessStatus(long status);
// The error text of an answer with a non-2xx status, e.g. "HTTP 404 Not Found".
std::string HttpStatusError(long status, std::string_view reason = {});

}  // namespace platform
