#pragma once
// The reward server's cipher on texts: AES-128-CBC with PKCS#7 padding over the UTF-8 bytes,
// carried as standard base64. password is the 16-byte key, iv the 16-byte IV text.
#include <string>
#include <string_view>

#include "platform/Result.h"

class AESEncryption {
public:
    // Base64 of the cipher text; an error when the key or IV has the wrong size.
    static platform::Result<std::string> AESEncrypt(std::string_view text, std::string_view password,
                                                    std::string_view iv);
    // The plain text (white space in the base64 is skipped); an error for text that is not
    // base64, a cipher text whose padding is wrong (another key, or damaged data) and plain bytes
    // that are not UTF-8.
    static platform::Result<std::string> AESDecrypt(std::string_view text, std::string_view password,
                                                    std::string_view iv);

    static bool IsValidUtf8(std::string_view bytes);
};
