// Money texts and the reward server's cipher.
#include <gtest/gtest.h>

#include "game/server/AESEncryption.h"
#include "game/server/AesUtil.h"
#include "game/server/HttpPackage.h"
#include "game/server/MonkeyTools.h"
#include "game/server/support/ClientWorld.h"
#include "platform/crypto/Md5.h"

namespace {

// Amounts are in hundredths of a yuan. Without decimals, halves round away from zero: 150 gives 2,
// 250 gives 3 and -150 gives -2, while 149 gives 1. Rounding halves to even would turn 250 into 2.
TEST(MonkeyTools, MoneyTexts) {
    struct Case {
        int fen;
        bool hasFloat;
        const char* text;
    };
    for (const Case& c : {Case{5, true, "0.05元"}, Case{99, true, "0.99元"}, Case{100, true, "1.00元"},
                          Case{12345, true, "123.45元"}, Case{0, true, "0.00元"}, Case{-150, true, "-1.50元"},
                          Case{150, false, "2元"}, Case{149, false, "1元"}, Case{250, false, "3元"},
                          Case{-150, false, "-2元"}})
        EXPECT_EQ(MonkeyTools::GetMoneyString(c.fen, c.hasFloat), c.text) << c.fen << " " << c.hasFloat;
    // The first argument selects the format: 9 gives a money text with the unit, 0 a plain count.
    EXPECT_EQ(MonkeyTools::GetItemFormatString(9, 1.5f), "+1.5元");
    EXPECT_EQ(MonkeyTools::GetItemFormatString(0, 200.0f), "+200");
}

class CipherTest : public ClientWorld {};

// Compares with a fixed result, because a round trip alone would also pass if both directions were
// wrong in the same way. The 9 bytes of plain text are padded to one block of 16, which makes 24
// base64 characters.
TEST_F(CipherTest, MatchesTheServersCipherByteForByte) {
    // openssl enc -aes-128-cbc -K $(printf client-key-14b | md5sum) -iv $(printf 'iv-of-16-bytes!!' | xxd -p)
    // -base64 -A
    const std::string plain = R"({"day":3})";
    auto cipher = AesUtil::encryptWithAES(CIPHER_KEY, plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(*cipher, "PzzyMrUdXXQ36QdUWQZdfw==");
    auto back = AesUtil::decryptWithAES(CIPHER_KEY, *cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
    // Under a different key the padding does not check out, so the result is empty and not garbled
    // text.
    EXPECT_FALSE(AesUtil::decryptWithAES("another key", *cipher));
}

TEST(AESEncryption, Utf8Check) {
    EXPECT_TRUE(AESEncryption::IsValidUtf8("红包 ok"));
    EXPECT_FALSE(AESEncryption::IsValidUtf8("\xc0\xaf"));      // overlong
    EXPECT_FALSE(AESEncryption::IsValidUtf8("\xed\xa0\x80"));  // surrogate
    EXPECT_FALSE(AESEncryption::IsValidUtf8("\xe7\xba"));      // cut short
}

// The data member is kept as JSON text for the handlers to parse. A null counts as absent and a
// msg left out becomes empty, but a code given as text or a root that is not an object is refused.
TEST(HttpPackage, EnvelopeMembers) {
    auto full = HttpPackage::Parse(R"({"msg":"ok","code":200,"data":[1,{"a":null}]})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->code, 200);
    EXPECT_EQ(full->data, std::optional<std::string>(R"([1,{"a":null}])"));
    auto bare = HttpPackage::Parse(R"({"code":404,"data":null})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->msg, "");
    EXPECT_FALSE(bare->data.has_value());
    EXPECT_FALSE(HttpPackage::Parse(R"({"code":"200"})"));
    EXPECT_FALSE(HttpPackage::Parse("[]"));
}

}  // namespace
