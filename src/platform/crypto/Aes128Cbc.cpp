/*
 * Encrypts or decrypts a whole byte string in one go; both directions share one routine that
 * differs only in a flag. It checks the sizes, sets up an OpenSSL context, feeds the input,
 * finishes the last block and trims the buffer. A failed step gives an empty optional, so partial
 * output is not returned.
 */
#include "platform/crypto/Aes128Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {
namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view iv,
                               std::string_view input) {
    // OpenSSL reads 16 bytes from each pointer without knowing the real length, so a shorter key
    // or IV would be read past its end.
    if (key.size() != Aes128Cbc::KEY_SIZE || iv.size() != Aes128Cbc::IV_SIZE) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // PKCS#7 padding is EVP's default; one extra block covers it.
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int total = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    total = written;
    // Final writes behind what Update wrote. Encrypting 20 bytes gives 16 here before and 16 now,
    // 32 in all; decrypting them ends at 20 again, with the padding checked and removed.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &written) != 1)
        return std::nullopt;
    total += written;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

}  // namespace

std::optional<std::string> Aes128Cbc::Encrypt(std::string_view key, std::string_view iv,
                                              std::string_view plain) {
    return Run(true, key, iv, plain);
}

std::optional<std::string> Aes128Cbc::Decrypt(std::string_view key, std::string_view iv,
                                              std::string_view cipher) {
    return Run(false, key, iv, cipher);
}

}  // namespace platform
