/*
 * Hashes a byte string in one OpenSSL call and can spell the raw digest as hex text.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

namespace platform {

std::string Md5::Digest(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest), size);
}

std::string Md5::HexDigest(std::string_view data) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    // The unsigned type keeps the shift from going negative: byte 0xf3 gives index 15, then 3, so
    // "f3".
    for (unsigned char c : Digest(data)) {
        hex += DIGITS[c >> 4];
        hex += DIGITS[c & 15];
    }
    return hex;
}

}  // namespace platform
