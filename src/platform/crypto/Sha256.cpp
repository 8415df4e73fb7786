/*
 * Hashes the bytes in one OpenSSL call and spells the digest as hex text.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>

namespace platform {

std::string Sha256::HexDigest(std::string_view data) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so byte 0x0a becomes "0a" and keeps its zero.
        hex += DIGITS[digest[i] >> 4];
        hex += DIGITS[digest[i] & 15];
    }
    return hex;
}

}  // namespace platform
