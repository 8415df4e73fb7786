#pragma once
// The reward API's cipher, shared with the game: AES-128-CBC with PKCS#7 padding, the key being
// the MD5 digest of the UTF-8 key text and the IV the 16 bytes of the IV text, carried as
// standard base64. Key and IV are secrets: nothing here prints them.
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class WireCipher {
public:
    static constexpr std::size_t IV_SIZE = 16;

    // None when the key text is empty or the IV text is not exactly 16 bytes.
    static std::optional<WireCipher> Make(std::string_view keyText, std::string_view ivText);

    std::string Encrypt(std::string_view plain) const;  // base64 text
    // None for text that is not base64, or whose padding is wrong after decryption.
    std::optional<std::string> Decrypt(std::string_view base64) const;

    // Base64 text that decodes and decrypts block by block under this key but whose last byte
    // is never valid PKCS#7 padding: what a peer sees when the other side used another key.
    std::string BadPaddingText() const;

private:
    WireCipher(std::string key, std::string iv) : _key(std::move(key)), _iv(std::move(iv)) {}

    std::string _key;  // 16 raw bytes
    std::string _iv;   // 16 raw bytes
};

}  // namespace devserver
