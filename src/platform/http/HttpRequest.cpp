/*
 * Gives each request method its upper-case name, with "?" for a value outside the enum.
 */
#include "platform/http/HttpRequest.h"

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

}  // namespace platform
