/*
 * Hashes the key text with MD5 before calling AESEncryption, because the 16-byte digest fits
 * AES-128 whatever the length of the key text.
 */
#include "game/server/AesUtil.h"

#include "game/server/AESEncryption.h"
#include "game/server/MonkeyDefine.h"
#include "platform/crypto/Md5.h"

platform::Result<std::string> AesUtil::encryptWithAES(std::string_view key, std::string_view message) {
    return AESEncryption::AESEncrypt(message, platform::Md5::Digest(key), MonkeyDefine::IV());
}

platform::Result<std::string> AesUtil::decryptWithAES(std::string_view key, std::string_view message) {
    return AESEncryption::AESDecrypt(message, platform::Md5::Digest(key), MonkeyDefine::IV());
}
