// AES-128-CBC, MD5 and base64 must agree byte for byte with the openssl command-line tool, which
// is what the reward server's side is checked against.
#include <gtest/gtest.h>

#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/support/TempDir.h"

namespace {

using platform::Aes128Cbc;
using platform::Base64;
using platform::Md5;

// Bytes are read as unsigned so that the shift gives 0 to 15; a negative char would index before
// the table. The byte 0xA7 becomes "a7".
std::string Hex(std::string_view bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += DIGITS[c >> 4];
        hex += DIGITS[c & 15];
    }
    return hex;
}

// Drops the line break a command leaves at the end of its output, and nothing inside the text.
std::string Trim(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// Inputs around the block size, UTF-8 text and raw bytes.
const std::vector<std::string>& Inputs() {
    // Built once on first use and shared by the tests. One test picks entry 5, the JSON text, by
    // its index, so new inputs belong after it.
    static const std::vector<std::string> inputs = [] {
        std::vector<std::string> v = {"",
                                      "a",
                                      "fifteen bytes!!",
                                      "sixteen bytes!!!",
                                      "seventeen bytes!!",
                                      R"({"uuid":"0b3c","location":"CN","product":1,"version":100})",
                                      "猜歌总次数 网络异常:[500]: busy "};
        std::string binary;
        // Since 31 is odd, the first 256 steps pass through every byte value once, including NUL,
        // which would cut short any code that treats the input as a C string.
        for (int i = 0; i < 300; ++i)
            binary += static_cast<char>(i * 31);
        v.push_back(binary);
        return v;
    }();
    return inputs;
}

// Runs the openssl program on the same input and compares results, so these tests need that tool
// on the PATH.
class CryptoAgainstOpenssl : public ::testing::Test {
protected:
    test::TempDir dir;
    // An MD5 digest is 16 raw bytes whatever the input length, which is exactly an AES-128 key.
    // The initialization vector must also be 16 bytes, one block.
    const std::string key = Md5::Digest("a 14-byte key!");  // the reward cipher derives its key this way
    const std::string iv = "dev-cipher-iv-16";

    // Passes the input through a file on standard input, so NUL bytes and quotes reach openssl
    // unchanged. Each call overwrites that file, and a nonzero exit code fails the test.
    std::string OpenSsl(const std::string& args, const std::string& input) {
        const auto in = dir / "in.bin";
        test::WriteFile(in, input);
        int code = 0;
        std::string out = test::RunCommand("openssl " + args + " < '" + in.string() + "'", &code);
        EXPECT_EQ(code, 0) << args;
        return out;
    }
};

TEST_F(CryptoAgainstOpenssl, AesEncryptionMatchesAndRoundTrips) {
    for (const auto& plain : Inputs()) {
        auto cipher = Aes128Cbc::Encrypt(key, iv, plain);
        ASSERT_TRUE(cipher);
        // A full block is added when the input already fits: 15 bytes give 16, 16 give 32 and none
        // give 16.
        EXPECT_EQ(cipher->size(), (plain.size() / 16 + 1) * 16) << "PKCS#7 always pads";
        // The key and vector go in as hex, so openssl derives nothing and adds no salt header. The
        // -A switch keeps the base64 on one line, as Encode does.
        const std::string expected =
            Trim(OpenSsl("enc -aes-128-cbc -K " + Hex(key) + " -iv " + Hex(iv) + " -base64 -A", plain));
        EXPECT_EQ(Base64::Encode(*cipher), expected) << "input of " << plain.size() << " bytes";
        EXPECT_EQ(Aes128Cbc::Decrypt(key, iv, *cipher), plain);
    }
}

// The reverse direction: the cipher text comes from openssl, so a mistake shared by Encrypt and
// Decrypt cannot hide here.
TEST_F(CryptoAgainstOpenssl, AesDecryptsWhatOpensslEncrypted) {
    const std::string plain = Inputs()[5];
    const std::string base64 =
        Trim(OpenSsl("enc -aes-128-cbc -K " + Hex(key) + " -iv " + Hex(iv) + " -base64 -A", plain));
    auto cipher = Base64::Decode(base64);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Aes128Cbc::Decrypt(key, iv, *cipher), plain);
}

TEST_F(CryptoAgainstOpenssl, Md5Matches) {
    for (const auto& input : Inputs()) {
        // With -r the digest comes first on the line, so its 32 hex digits can be cut from the
        // front.
        const std::string out = OpenSsl("dgst -md5 -r", input);
        EXPECT_EQ(Md5::HexDigest(input), out.substr(0, 32));
        EXPECT_EQ(Hex(Md5::Digest(input)), Md5::HexDigest(input));
    }
}

TEST_F(CryptoAgainstOpenssl, Base64MatchesAndRoundTrips) {
    for (const auto& input : Inputs()) {
        const std::string encoded = Base64::Encode(input);
        EXPECT_EQ(encoded, Trim(OpenSsl("base64 -A", input)));
        // The 300-byte input encodes to 400 characters, long enough to show any line wrapping.
        EXPECT_EQ(encoded.find('\n'), std::string::npos);
        EXPECT_EQ(Base64::Decode(encoded), input);
    }
}

// The cases cover missing or short padding, data after padding, white space, the URL alphabet's -
// and _, and a foreign character.
TEST(Base64, RejectsTextThatIsNotPaddedStandardBase64) {
    for (const char* bad :
         {"YQ", "YQ=", "Y===", "YQ==YQ==", "YW=j", "YWJj\n", " YWJj", "YW-j", "YW_j", "YWJ*"}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
    EXPECT_EQ(Base64::Decode(""), "");
    EXPECT_EQ(Base64::Decode("YQ=="), "a");
    EXPECT_EQ(Base64::Decode("YWI="), "ab");
    // Three A's carry 18 zero bits, of which 16 form two NUL bytes. The length is spelled out
    // because a literal would stop at the first NUL.
    EXPECT_EQ(Base64::Decode("AAA="), std::string(2, '\0'));
}

TEST(Aes128Cbc, RefusesWrongSizesAndWrongKeys) {
    const std::string key(16, 'k');
    const std::string iv(16, 'i');
    // A 14-byte key is refused, not padded, so a key text of that length has to be hashed to 16
    // bytes first.
    EXPECT_FALSE(Aes128Cbc::Encrypt(std::string(14, 'k'), iv, "x"));
    EXPECT_FALSE(Aes128Cbc::Encrypt(key, std::string(15, 'i'), "x"));
    auto cipher = Aes128Cbc::Encrypt(key, iv, "a message of some length");
    ASSERT_TRUE(cipher);
    // CBC has no integrity check, so a wrong key shows only through broken padding, and by chance
    // the padding can still look valid. This result holds for these fixed inputs; recheck it if
    // they change.
    EXPECT_FALSE(Aes128Cbc::Decrypt(std::string(16, 'K'), iv, *cipher)) << "a wrong key breaks the padding";
    EXPECT_FALSE(Aes128Cbc::Decrypt(key, iv, cipher->substr(0, 15))) << "not a whole block";
    EXPECT_FALSE(Aes128Cbc::Decrypt(key, iv, ""));
}

}  // namespace
