/*
 * Encodes by testing each byte on its own, so no state carries over between bytes.
 */
#include "platform/http/PercentEncoding.h"

namespace platform {

std::string PercentEncodePathSegment(std::string_view segment) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(segment.size() * 3);
    for (char ch : segment) {
        // Plain char may be signed; without the cast a UTF-8 byte could make a negative index into
        // HEX.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

}  // namespace platform
