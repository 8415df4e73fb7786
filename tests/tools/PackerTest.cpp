/*
 * Checks the config and language packers at two levels: as functions called directly, and as the
 * command run in a shell. Packed data is judged by unpacking it with the game's own decoders and
 * by comparing it with the files the build produced, so the build has to run first. Invalid
 * sources go through tables of cases that pin the file, the field and a part of the message.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "ConfigPacker.h"
#include "LangPacker.h"
#include "PackedFile.h"
#include "game/config/GameConfigCodec.h"
#include "game/config/ZlibInflate.h"

namespace {

namespace fs = std::filesystem;

// The packers return a std::string, while the decoders are handed unsigned bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Unwraps a packing result. An error is recorded with ADD_FAILURE, because ASSERT macros need a
// function that returns void; the caller then goes on with an empty string.
std::string Packed(const pack::PackResult<std::string>& result) {
    if (const auto* error = std::get_if<pack::PackError>(&result)) {
        ADD_FAILURE() << error->Message();
        return {};
    }
    return std::get<std::string>(result);
}

std::string SourceFile(const char* name) {
    return *pack::ReadFile(fs::path(LYRICANTO_SOURCE_DIR) / "data" / name);
}

// Ties three things together: the source in the tree, the table in the build folder and the game's
// decoder. Comparing bytes works because the same source must pack to the same output each time.
TEST(ConfigPacker, TheShippedSourcePacksToTheTableTheBuildMadeAndTheGameReads) {
    const std::string packed =
        Packed(pack::PackConfig(SourceFile("GameConfig.json"), "data/GameConfig.json"));
    const auto built =
        pack::ReadFile(fs::path(LYRICANTO_BINARY_DIR) / "built-assets/Resources/Data/GameConfig.bytes");
    ASSERT_TRUE(built) << "the build runs the packer";
    // Fails when the source was edited after the last build, or when the packer changed and the
    // table was not made again.
    EXPECT_EQ(packed, *built) << "the built table is current";
    const auto decoded = GameConfigCodec::Decode(Bytes(packed));
    ASSERT_TRUE(decoded);
    // The number of login rewards in the shipped source, to be changed along with it.
    EXPECT_EQ(decoded->loginRewards.size(), 7u);
}

TEST(ConfigPacker, KeepsEveryValueThroughTheWireFormat) {
    // The values sit at the edges: both limits of a 32-bit int, negative numbers, and 0.5 and 1e9,
    // which a float holds exactly, so the comparisons below need no tolerance. The source has no
    // "constants", and its random reward gives nothing but a weight, so both must be accepted.
    const std::string json = R"({
        "loginRewards": [{"uId": 1, "rewards": [{"type": -1, "value": 0.5}, {"type": 10, "value": 1e9}]}],
        "rewardBoxs": [{"uId": 2, "starCnt": -3, "rewardCoin": 2147483647, "RewardType": 1,
                        "randomRewards": [{"weight": 30}]}],
        "inits": [{"uID": 1, "type": 0, "value": -2147483648}]})";
    const auto decoded = GameConfigCodec::Decode(Bytes(Packed(pack::PackConfig(json, "t.json"))));
    ASSERT_TRUE(decoded);
    // A left-out section has to stay absent after decoding and not come back filled with defaults.
    EXPECT_FALSE(decoded->constants);
    EXPECT_EQ(decoded->loginRewards[0].rewards, (std::vector<GameConfigReward>{{-1, 0.5f}, {10, 1e9f}}));
    EXPECT_EQ(decoded->rewardBoxs[0].starCnt, -3);
    EXPECT_EQ(decoded->rewardBoxs[0].rewardCoin, 2147483647);
    EXPECT_EQ(decoded->rewardBoxs[0].RewardType, REWARDTYPE::RANDOM);
    EXPECT_EQ(decoded->inits[0].value, -2147483648);
}

// Pins where an error is placed. A bad value names the field itself with zero-based indexes, so
// the second reward's type is "loginRewards[0].rewards[1].type". A missing or unknown key names
// the object around it, such as "inits[0]", and a problem with the document as a whole leaves the
// field empty. The starCnt case uses 3000000000, which is above the int limit of 2147483647.
TEST(ConfigPacker, RejectsInvalidSourcesNamingTheFileAndTheField) {
    const struct {
        const char* json;
        const char* field;
        const char* problem;  // a part of the message
    } cases[] = {
        {R"({"inits": [{"uID": 1, "type": "x", "value": 1}]})", "inits[0].type", "invalid value"},
        {R"({"inits": [{"uID": 1, "type": 1}]})", "inits[0]", "value"},
        {R"({"inits": [{"uID": 1, "type": 1, "value": 2, "typo": 1}]})", "inits[0]", "typo"},
        {R"({"inits": [{"uID": 1, "type": 1, "value": 2.5}]})", "inits[0].value", "invalid value 2.5"},
        {R"({"inits": [{"uID": 1, "type": 5, "value": 3}]})", "inits[0].type", "not an item type"},
        {R"({"loginRewards": [{"uId": 1, "rewards": [{"type": 0, "value": 1}, {"type": 4, "value": 1}]}]})",
         "loginRewards[0].rewards[1].type", "not an item type"},
        {R"({"rewardBoxs": [{"uId": 1, "starCnt": 3000000000, "rewardCoin": 1, "RewardType": 0}]})",
         "rewardBoxs[0].starCnt", "invalid value"},
        {R"({"constants": {"ITEM_COIN": 0}})", "constants", "missing"},
        {R"({"lists": []})", "", "lists"},
        {R"({"inits": [)", "", "Unexpected end"},
    };
    for (const auto& c : cases) {
        const auto result = pack::PackConfig(c.json, "data/GameConfig.json");
        const auto* error = std::get_if<pack::PackError>(&result);
        // ASSERT, because error is dereferenced below; a source that wrongly packs ends the test
        // here and prints its JSON.
        ASSERT_NE(error, nullptr) << c.json;
        EXPECT_EQ(error->file, "data/GameConfig.json");
        EXPECT_EQ(error->field, c.field) << error->Message();
        EXPECT_NE(error->problem.find(c.problem), std::string::npos) << error->Message();
        // The command prints the message as a single line, so text taken over from the JSON parser
        // must not bring line breaks with it.
        EXPECT_EQ(error->Message().find('\n'), std::string::npos) << "one line: " << error->Message();
    }
}

// The language file is compressed without being rewritten: inflating it must give back the source
// byte for byte, with its layout and any comments.
TEST(LangPacker, PacksTheSourceTextAsItStands) {
    const std::string source = SourceFile("Lang.plist");
    const std::string packed = Packed(pack::PackLang(source, "data/Lang.plist"));
    const auto inflated = ZlibInflate::Inflate(Bytes(packed));
    ASSERT_TRUE(inflated);
    EXPECT_EQ(*inflated, source);
    EXPECT_EQ(packed,
              *pack::ReadFile(fs::path(LYRICANTO_BINARY_DIR) / "built-assets/Resources/Data/Lang.bytes"));
}

TEST(LangPacker, RejectsInvalidSourcesNamingTheFileAndTheKey) {
    auto plist = [](const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body +
               "\n</plist>\n";
    };
    // Errors inside a language are placed as language, dot, key, as in "ZH.A". In the UTF-8 case,
    // 0xC3 opens a two-byte character but 0x28 is a plain "(" and cannot continue it.
    const struct {
        std::string text;
        const char* field;
        const char* problem;
    } cases[] = {
        {plist("<dict><key>ZH</key><dict><key>A</key><string>x</string><key>A</key><string>y</string></"
               "dict></dict>"),
         "ZH.A", "twice"},
        {plist("<dict><key>ZH</key><dict/><key>ZH</key><dict/></dict>"), "ZH", "twice"},
        {plist("<dict><key>ZH</key><dict><key>A</key><integer>3</integer></dict></dict>"), "ZH.A", "string"},
        {plist("<dict><key>ZH</key><string>x</string></dict>"), "ZH", "dictionary"},
        {plist("<array><string>x</string></array>"), "", "root"},
        {plist("<dict><key>ZH</key><dict><key>A</key><string>x</dict></dict>"), "", "property list"},
        {plist("<dict><key>ZH</key><dict><key>A</key><string>\xC3\x28</string></dict></dict>"), "",
         "UTF-8 on line 3"},
        {"<dict></dict>", "", "plist"},
        {plist("<dict></dict>"), "", "no language"},
    };
    for (const auto& c : cases) {
        const auto result = pack::PackLang(c.text, "data/Lang.plist");
        const auto* error = std::get_if<pack::PackError>(&result);
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->file, "data/Lang.plist");
        EXPECT_EQ(error->field, c.field) << error->Message();
        EXPECT_NE(error->problem.find(c.problem), std::string::npos) << error->Message();
    }
}

// The command as the build runs it: exit status and what it printed.
std::pair<int, std::string> RunPacker(const std::string& arguments) {
    // popen reads standard output alone, so standard error is merged into it to catch the
    // messages. The shell splits the arguments at spaces, so the paths passed in must have none.
    const std::string command = std::string(LYRICANTO_PACK_EXE) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    // fgets hands over at most 255 characters at a time; longer lines are joined again in output.
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    const int status = ::pclose(pipe);
    // A packer ended by a signal gives -1, which matches none of the exit codes expected below.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Runs the real command on a bad and a good source, then on wrong arguments. Exit code 1 means
// that the source could not be packed, and 2 that the command line itself was wrong.
TEST(PackerCommand, FailsTheBuildOnAnInvalidSourceAndWritesNothing) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("lyricanto-pack-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the content is on
    // disk before the packer starts.
    std::ofstream(dir / "bad.json") << R"({"inits": [{"uID": 1, "type": 1}]})";
    std::ofstream(dir / "good.json") << R"({"inits": [{"uID": 1, "type": 1, "value": 4}]})";

    const auto [badStatus, badOutput] =
        RunPacker("config " + (dir / "bad.json").string() + " " + (dir / "out.bytes").string());
    EXPECT_EQ(badStatus, 1);
    // The whole output is compared: file, field and problem separated by colons, then one line
    // break and nothing more.
    EXPECT_EQ(badOutput, (dir / "bad.json").string() + ": inits[0]: missing field value\n");
    EXPECT_FALSE(fs::exists(dir / "out.bytes"));

    // The folder "sub" does not exist yet, so the packer has to create it.
    const auto [goodStatus, goodOutput] =
        RunPacker("config " + (dir / "good.json").string() + " " + (dir / "sub/out.bytes").string());
    EXPECT_EQ(goodStatus, 0) << goodOutput;
    const auto written = pack::ReadFile(dir / "sub/out.bytes");
    ASSERT_TRUE(written);
    const auto decoded = GameConfigCodec::Decode(Bytes(*written));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->inits, (std::vector<GameConfigInit>{{1, 1, 4}}));

    // Missing file arguments and an unknown mode both give 2, while a well-formed command with a
    // source that does not exist gives 1.
    EXPECT_EQ(RunPacker("config").first, 2);
    EXPECT_EQ(RunPacker("zip a b").first, 2);
    EXPECT_EQ(RunPacker("lang " + (dir / "missing.plist").string() + " x").first, 1);
    fs::remove_all(dir);
}

}  // namespace
