/*
 * Sorts statuses into success (200 to 299) and the rest, and words the error text for those.
 */
#include "platform/http/HttpResponse.h"

namespace platform {

bool IsSuccessStatus(long status) {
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
