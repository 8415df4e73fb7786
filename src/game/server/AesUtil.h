#pragma once
// The reward server's cipher with its key text: the AES key is the MD5 digest of the key text's
// UTF-8 bytes, the IV the deployment's IV text (MonkeyDefine::IV).
#include <string>
#include <string_view>

#include "platform/Result.h"

class AesUtil {
public:
    static platform::Result<std::string> encryptWithAES(std::string_view key, std::string_view message);
    static platform::Result<std::string> decryptWithAES(std::string_view key, std::string_view message);
};
