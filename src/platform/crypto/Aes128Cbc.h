#pragma once
// AES with a 128-bit key in CBC mode with PKCS#7 padding (OpenSSL EVP). Texts here are byte
// strings: key and IV must be exactly 16 bytes.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Aes128Cbc {
public:
    static constexpr std::size_t KEY_SIZE = 16;
    static constexpr std::size_t IV_SIZE = 16;

    // Empty when the key or IV has the wrong size.
    static std::optional<std::string> Encrypt(std::string_view key, std::string_view iv,
                                              std::string_view plain);
    // Empty also when the padding is wrong (a wrong key, or data that was not made this way).
    static std::optional<std::string> Decrypt(std::string_view key, std::string_view iv,
                                              std::string_view cipher);
};

}  // namespace platform
