#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace platform {

std::string Base64::Encode(std::string_view bytes) {
    // EVP_EncodeBlock writes 4 characters per 3 bytes plus a trailing NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    // EVP_DecodeBlock skips leading and trailing blanks and accepts "=" anywhere in the last
    // block; the standard form allows neither, so check the characters first.
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool inAlphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '+' || c == '/';
        if (inAlphabet) {
            if (padding > 0) return std::nullopt;  // data after "="
            continue;
        }
        if (c != '=' || i + 2 < text.size()) return std::nullopt;
        ++padding;
    }
    std::string out(text.size() / 4 * 3, '\0');
    int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // The decoded length counts the padding characters as zero bytes.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

std::optional<std::string> Base64::DecodeSkippingWhiteSpace(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact.push_back(c);
    }
    return Decode(compact);
}

}  // namespace platform
