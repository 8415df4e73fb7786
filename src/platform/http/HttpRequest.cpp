/*
 * Supplies fixed texts for requests: the method names and the one wording both clients use for an
 * answer over its limit.
 */
#include "platform/http/HttpRequest.h"

#include <string>

namespace platform {

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
    }
    return "?";
}

std::string HttpTooLargeError(std::size_t limit) {
    return "answer larger than " + std::to_string(limit) + " bytes; transfer aborted";
}

}  // namespace platform
