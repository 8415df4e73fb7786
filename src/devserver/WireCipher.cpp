#include "devserver/WireCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"

namespace devserver {

std::optional<WireCipher> WireCipher::Make(std::string_view keyText, std::string_view ivText) {
    if (keyText.empty() || ivText.size() != IV_SIZE) return std::nullopt;
    return WireCipher(platform::Md5::Digest(keyText), std::string(ivText));
}

std::string WireCipher::Encrypt(std::string_view plain) const {
    auto cipher = platform::Aes128Cbc::Encrypt(_key, _iv, plain);
    // Sizes were checked in Make(), so encryption cannot fail short of a broken OpenSSL.
    if (!cipher) throw std::runtime_error("AES encryption failed");
    return platform::Base64::Encode(*cipher);
}

std::optional<std::string> WireCipher::Decrypt(std::string_view base64) const {
    auto cipher = platform::Base64::Decode(base64);
    if (!cipher || cipher->empty()) return std::nullopt;
    return platform::Aes128Cbc::Decrypt(_key, _iv, *cipher);
}

std::string WireCipher::BadPaddingText() const {
    // Encrypt two blocks with padding switched off; the plain text ends in a zero byte, which no
    // PKCS#7 padding can end in, so every decryption under this key fails its padding check.
    std::string plain(32, 'x');
    plain.back() = '\0';
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    std::string out(plain.size() + 16, '\0');
    int written = 0;
    int total = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(_key.data());
    const auto* iv = reinterpret_cast<const unsigned char*>(_iv.data());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1)
        throw std::runtime_error("AES encryption failed");
    total = written;
    if (EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &written) != 1)
        throw std::runtime_error("AES encryption failed");
    out.resize(static_cast<std::size_t>(total + written));
    return platform::Base64::Encode(out);
}

}  // namespace devserver
