/*
 * Pins WireCipher to a fixed ciphertext, then checks which inputs Decrypt and Make refuse.
 * Refusals show as empty results, so the tests read them as booleans.
 */
#include <gtest/gtest.h>

#include "devserver/WireCipher.h"
#include "platform/crypto/Base64.h"
#include "platform/settings/Settings.h"

namespace {

using devserver::WireCipher;

WireCipher DefaultCipher() {
    return *WireCipher::Make(platform::Settings::DEFAULT_CIPHER_KEY, platform::Settings::DEFAULT_CIPHER_IV);
}

// Made with: openssl enc -aes-128-cbc -K <md5 of the key text> -iv <IV bytes> -base64 -A
TEST(WireCipherTest, MatchesTheAgreedCipherByteForByte) {
    const WireCipher cipher = DefaultCipher();
    const std::string plain = R"({"uuid":"猜歌-1"})";
    // The text is 19 bytes in UTF-8, padded to 32, which gives 44 Base64 characters.
    EXPECT_EQ(cipher.Encrypt(plain), "e3B32mgRi9uNUhnnFmRRvFLpOUk/Y4VAAh563yUuHlM=");
    EXPECT_EQ(cipher.Decrypt("e3B32mgRi9uNUhnnFmRRvFLpOUk/Y4VAAh563yUuHlM="), plain);
}

TEST(WireCipherTest, RefusesWhatItCannotDecrypt) {
    const WireCipher cipher = DefaultCipher();
    const WireCipher other = *WireCipher::Make("another-key", platform::Settings::DEFAULT_CIPHER_IV);
    const std::string sealed = cipher.Encrypt(std::string(100, 'x'));
    EXPECT_FALSE(other.Decrypt(sealed));
    EXPECT_FALSE(cipher.Decrypt("not base64!"));
    EXPECT_FALSE(cipher.Decrypt(""));
    // Fifteen bytes make valid Base64, so decoding succeeds and the length alone is at fault.
    EXPECT_FALSE(cipher.Decrypt(platform::Base64::Encode("0123456789abcde")));  // not a whole block
}

TEST(WireCipherTest, BadPaddingTextIsBase64ThatNeverDecrypts) {
    const WireCipher cipher = DefaultCipher();
    const std::string text = cipher.BadPaddingText();
    ASSERT_TRUE(platform::Base64::Decode(text));
    // Two whole blocks: with decoding and length both in order, the refusal below has to come from
    // the content.
    EXPECT_EQ(platform::Base64::Decode(text)->size(), 32u);
    EXPECT_FALSE(cipher.Decrypt(text));
}

TEST(WireCipherTest, NeedsAKeyAndASixteenByteIv) {
    EXPECT_FALSE(WireCipher::Make("", "dev-cipher-iv-16"));
    EXPECT_FALSE(WireCipher::Make("key", "short"));
    EXPECT_FALSE(WireCipher::Make("key", "dev-cipher-iv-16!"));
    // The IV length counts bytes, not characters: four Chinese characters of 3 bytes plus four
    // ASCII ones make 16.
    EXPECT_TRUE(WireCipher::Make("键", "十六字节IV!!"));  // 16 bytes of UTF-8
}

}  // namespace
