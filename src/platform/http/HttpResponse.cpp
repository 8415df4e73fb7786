/*
 * Works out which kind of failure a response stands for and words the error for a bad status.
 */
#include "platform/http/HttpResponse.h"

namespace platform {

HttpFailure HttpResponse::Kind() const {
    if (Succeeded()) return HttpFailure::None;
    if (failure != HttpFailure::None) return failure;
    if (status != 0 && !IsSuccessStatus(status)) return HttpFailure::ServerError;
    return HttpFailure::NoConnection;
}

bool IsSuccessStatus(long status) {
    // Redirects such as 301 fail this test, and so does 0.
    return status >= 200 && status < 300;
}

std::string HttpStatusError(long status, std::string_view reason) {
    std::string text = "HTTP " + std::to_string(status);
    if (!reason.empty()) {
        text += ' ';
        text += reason;
    }
    return text;
}

}  // namespace platform
