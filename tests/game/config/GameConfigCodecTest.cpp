/*
 * Each test hands zlib-compressed message bytes to GameConfigCodec::Decode and checks the optional
 * it returns: a filled GameConfigAll, or empty when the input is refused. One test reads the table
 * packed by the build; the others assemble messages field by field with WireBytes, nest them with
 * Message and finish with Zlib. Field numbers are therefore the contract here: 1 holds the
 * constants, 3 a login day, 4 a box and 6 a starting item. Where a test checks the log, a
 * LogCapture is created before the decode.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

#include "game/config/GameConfigCodec.h"
#include "game/config/ItemType.h"
#include "game/config/support/ConfigWorld.h"
#include "game/config/support/WireBytes.h"
#include "game/support/LogCapture.h"

namespace {

// A file that cannot be opened gives an empty vector, not an exception, because the iterators of a
// failed stream are equal from the start. The caller has to check for emptiness itself.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the body of one field 6 entry. All three fields have to be written: an entry without the
// third makes Decode refuse the whole file, as RejectsDamagedFiles shows.
WireBytes Init(std::int32_t uID, std::int32_t type, std::int32_t value) {
    return WireBytes().Int32(1, uID).Int32(2, type).Int32(3, value);
}

TEST(GameConfigCodec, ReadsTheShippedTableAsTheBuilderPackedIt) {
    const auto bytes = ReadBytes(ConfigWorld::BuiltResources() / "Data" / "GameConfig.bytes");
    ASSERT_FALSE(bytes.empty()) << "the build packs data/GameConfig.json";
    const std::optional<GameConfigAll> config = GameConfigCodec::Decode(bytes);
    ASSERT_TRUE(config);

    ASSERT_TRUE(config->constants);
    // These two checks tie the numbers in the data file to the enumerators in the code;
    // renumbering either side alone fails here.
    EXPECT_EQ(config->constants->ITEM_COIN, static_cast<int>(ItemType::Coin));
    EXPECT_EQ(config->constants->ITEM_REDPACK, static_cast<int>(ItemType::RedPack));
    EXPECT_EQ(config->constants->LB_FULL, "LB_FULL");

    // A new player's items, and the login week: one entry per day, in day order.
    EXPECT_EQ(config->inits, (std::vector<GameConfigInit>{{1, 0, 100}, {2, 1, 30}}));
    ASSERT_EQ(config->loginRewards.size(), 7u);
    for (int day = 0; day < 7; ++day) {
        // Ids count from 1 while the vector counts from 0, so the entry at index 0 is day 1.
        EXPECT_EQ(config->loginRewards[day].uId, day + 1);
        ASSERT_FALSE(config->loginRewards[day].rewards.empty());
    }
    EXPECT_EQ(config->loginRewards[0].rewards[0], (GameConfigReward{0, 20000.0f}));
    EXPECT_EQ(config->loginRewards[2].rewards[0], (GameConfigReward{10, 0.3f}));

    // The weights are added up as whole numbers and must come to exactly 100, so changing one
    // entry of the table means adjusting another.
    const int luckyWeight =
        std::accumulate(config->rewardLuckys.begin(), config->rewardLuckys.end(), 0,
                        [](int sum, const GameConfigRewardLucky& e) { return sum + e.weight; });
    EXPECT_EQ(luckyWeight, 100);
    ASSERT_EQ(config->rewardBoxs.size(), 3u);
    EXPECT_EQ(config->rewardBoxs[1].RewardType, REWARDTYPE::RANDOM);
    EXPECT_EQ(config->rewardBoxs[1].randomRewards.size(), 4u);
    EXPECT_EQ(config->freeRewards.size(), 3u);
}

TEST(GameConfigCodec, AFileWithOnlyInitsHasNoConstantsAndEmptyLists) {
    const auto config =
        GameConfigCodec::Decode(WireBytes().Message(6, Init(1, 0, 100)).Message(6, Init(2, 1, 5)).Zlib());
    ASSERT_TRUE(config);
    // An absent constants message stays an empty optional and is not replaced by a default object,
    // so callers must test it before use.
    EXPECT_FALSE(config->constants);
    EXPECT_TRUE(config->rewardLuckys.empty());
    EXPECT_TRUE(config->loginRewards.empty());
    EXPECT_TRUE(config->rewardBoxs.empty());
    EXPECT_TRUE(config->freeRewards.empty());
    EXPECT_EQ(config->inits, (std::vector<GameConfigInit>{{1, 0, 100}, {2, 1, 5}}));
}

TEST(GameConfigCodec, ReadsNegativeInt32sAsTenByteVarintsAndFloatsAsFixed32) {
    // Protobuf sign-extends a negative int32 to 64 bits, which takes ten groups of seven bits.
    // Here uID 3 needs 1 + 1 bytes and -1 and -7 need 1 + 10 each, 24 in total.
    const WireBytes negative = Init(3, -1, -7);
    // Tag byte plus ten varint bytes for each negative field.
    EXPECT_EQ(negative.Str().size(), 2u + 11u + 11u);
    // 0.5 has an exact binary form, so the reward can be compared with plain equality below.
    const WireBytes day = WireBytes().Int32(1, 1).Message(2, WireBytes().Int32(1, 10).Float(2, 0.5f));
    const auto config = GameConfigCodec::Decode(WireBytes().Message(3, day).Message(6, negative).Zlib());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->inits, (std::vector<GameConfigInit>{{3, -1, -7}}));
    ASSERT_EQ(config->loginRewards.size(), 1u);
    EXPECT_EQ(config->loginRewards[0].rewards, (std::vector<GameConfigReward>{{10, 0.5f}}));
}

TEST(GameConfigCodec, SkipsFieldsWithUnknownTagsAtEveryLevel) {
    WireBytes init = Init(1, 0, 100);
    // The extra fields cover a varint, a length-delimited, a 64-bit and a 32-bit value, since a
    // reader skips each wire type by a different length rule.
    init.Int32(9, 42).Bytes(10, "later field").Fixed64(11, 7).Float(12, 1.5f);
    WireBytes file;
    file.Int32(99, -5).Message(6, init).Bytes(100, std::string("\x08\x01", 2)).Fixed64(101, ~0ull);
    const auto config = GameConfigCodec::Decode(file.Zlib());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->inits, (std::vector<GameConfigInit>{{1, 0, 100}}));
}

TEST(GameConfigCodec, ReadsABoxRewardTypeOutsideTheKnownValues) {
    const WireBytes box = WireBytes().Int32(1, 1).Int32(2, 5).Int32(3, 100).Int32(4, 7);
    const auto config = GameConfigCodec::Decode(WireBytes().Message(4, box).Zlib());
    ASSERT_TRUE(config);
    ASSERT_EQ(config->rewardBoxs.size(), 1u);
    // The number 7 survives the cast into the enum, so code that switches on RewardType must
    // expect values without an enumerator.
    EXPECT_EQ(static_cast<int>(config->rewardBoxs[0].RewardType), 7);
}

TEST(GameConfigCodec, ATextThatIsNotUtf8IsRepairedNamedInTheLogAndTheTableKept) {
    WireBytes constants;
    // Every constant from 1 to 22 is filled, integers up to 11 and texts from 12 on, because a
    // constants message lacking its fields is refused and the text repair would never be reached.
    for (std::uint32_t field = 1; field <= 11; ++field)
        constants.Int32(field, 1);
    for (std::uint32_t field = 12; field <= 22; ++field)
        constants.Bytes(field, "LB");
    // The byte 0xFF cannot occur in UTF-8. It alone is replaced by U+FFFD, and the characters on
    // both sides stay.
    constants.Bytes(21, "免\xFF费");  // the later value of a field wins
    LogCapture log;
    const auto config = GameConfigCodec::Decode(WireBytes().Message(1, constants).Zlib());
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->constants);
    EXPECT_EQ(config->constants->LB_FREE, "免\uFFFD费");
    EXPECT_EQ(config->constants->LB_FULL, "LB");
    bool named = false;
    bool libraryMessage = false;
    for (const std::string& line : log.lines) {
        // The two flags are gathered over the whole log, so the field name and the library's
        // message may stand on different lines and in either order.
        named = named || line.find("LB_FREE") != std::string::npos;
        libraryMessage = libraryMessage || line.find("protobuf (") != std::string::npos;
    }
    EXPECT_TRUE(named);
    // The library's own complaint comes through our log too (it once went straight to stderr).
    EXPECT_TRUE(libraryMessage);
}

TEST(GameConfigCodec, RejectsDamagedFiles) {
    LogCapture log;
    const std::vector<std::uint8_t> good = WireBytes().Message(6, Init(1, 0, 100)).Zlib();
    // A zlib stream ends in a four-byte checksum; dropping three bytes leaves the compressed data
    // whole but the trailer incomplete.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 3);  // the checksum cut off
    std::vector<std::uint8_t> badChecksum = good;
    // Flipping all bits guarantees a different byte, whatever the checksum was.
    badChecksum.at(badChecksum.size() - 1) ^= 0xFF;
    std::vector<std::uint8_t> badHeader = good;
    badHeader[0] = 0x12;
    const std::string notZlib = "plain bytes, no zlib header";
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty file", {}},
        {"truncated stream", truncated},
        {"checksum mismatch", badChecksum},
        {"bad zlib header", badHeader},
        {"not zlib at all", std::vector<std::uint8_t>(notZlib.begin(), notZlib.end())},
        {"inflates to a malformed message", WireBytes::Compress(std::string("\x32\x7F\x08", 3))},
        {"a required field missing", WireBytes().Message(6, WireBytes().Int32(1, 1).Int32(2, 0)).Zlib()},
        {"constants without their fields", WireBytes().Message(1, WireBytes()).Zlib()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(GameConfigCodec::Decode(c.bytes)) << c.name;
    // The log is shared by the whole loop, so this is a total: eight refused inputs, eight errors.
    // A refusal that logs nothing, or logs twice, shifts the count.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), static_cast<int>(std::size(cases)));
}

}  // namespace
