/*
 * Turns text into base64 of its AES-128-CBC cipher text and back. Decryption undoes the steps in
 * reverse order, and a failure at any step ends the call with that step's error. Nothing is kept
 * between calls, so key and IV come with each one.
 */
#include "game/server/AESEncryption.h"

#include <cstdint>

#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"

platform::Result<std::string> AESEncryption::AESEncrypt(std::string_view text, std::string_view password,
                                                        std::string_view iv) {
    // Padding adds 1 to 16 bytes: a 16-byte text becomes 32 cipher bytes, then 44 base64
    // characters.
    auto cipher = platform::Aes128Cbc::Encrypt(password, iv, text);
    if (!cipher) return platform::Error{"cipher key or IV of the wrong size"};
    return platform::Base64::Encode(*cipher);
}

platform::Result<std::string> AESEncryption::AESDecrypt(std::string_view text, std::string_view password,
                                                        std::string_view iv) {
    // Answers may arrive wrapped in lines or with a closing line break.
    auto cipher = platform::Base64::DecodeSkippingWhiteSpace(text);
    if (!cipher) return platform::Error{"not base64"};
    auto plain = platform::Aes128Cbc::Decrypt(password, iv, *cipher);
    if (!plain) return platform::Error{"bad cipher padding"};
    // A wrong key can by chance leave padding that looks right, so the bytes are checked as text
    // too.
    if (!IsValidUtf8(*plain)) return platform::Error{"not UTF-8"};
    return std::move(*plain);
}

bool AESEncryption::IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E4 BD A0 gives 0x4, 0x13D, then 0x4F60.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t MIN_POINT[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0 with length 2, below the minimum 0x80, so it is refused.
        if (point < MIN_POINT[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}
