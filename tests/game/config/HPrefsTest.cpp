/*
 * Checks which stored form HPrefs picks for a C++ type, and what comes back when a key is missing,
 * holds another type or cannot be decoded. A MemoryPreferenceStore is installed through
 * ScopedServices, so a test can write through HPrefs and look at the raw store, or plant a raw
 * value and read it through HPrefs. The fixture gathers logged errors, because an undecodable
 * record and a missing one give the same empty result.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "game/config/HPrefs.h"
#include "game/config/PrefsRecordCodec.h"
#include "platform/Services.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

// The bare type name is part of the error text expected in the last test, so renaming the struct
// changes that text too.
struct BattleRecordSample {
    int32_t leftCount = 0;
    std::string name;
    std::vector<int32_t> history;
};

void to_json(nlohmann::json& j, const BattleRecordSample& r) {
    j = {{"leftCount", r.leftCount}, {"name", r.name}, {"history", r.history}};
}
void from_json(const nlohmann::json& j, BattleRecordSample& r) {
    r.leftCount = j.value("leftCount", 0);
    r.name = j.value("name", std::string());
    r.history = j.value("history", std::vector<int32_t>());
}
bool operator==(const BattleRecordSample& a, const BattleRecordSample& b) {
    return a.leftCount == b.leftCount && a.name == b.name && a.history == b.history;
}

class HPrefsTest : public ::testing::Test {
protected:
    platform::MemoryPreferenceStore store;
    // Declaration order matters: services takes the address of store and scope installs services,
    // so scope is built last of the three and destroyed before them.
    platform::Services services = [this] {
        platform::Services s;
        s.preferences = &store;
        return s;
    }();
    platform::ScopedServices scope{services};
    std::vector<std::string> errors;

    void SetUp() override {
        engine::Log::SetEnabled(true);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The sink captures the fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { engine::Log::SetSink({}); }
};

TEST_F(HPrefsTest, BoolIsStoredAsIntAndReadsBackEitherWay) {
    HPrefs::SetValue("IsTutorial", true);
    EXPECT_TRUE(HPrefs::GetValue<bool>("IsTutorial"));
    EXPECT_EQ(HPrefs::GetValue<int>("IsTutorial"), 1);
    EXPECT_EQ(store.GetInt("IsTutorial"), 1);
    HPrefs::SetValue("IsTutorial", false);
    EXPECT_FALSE(HPrefs::GetValue<bool>("IsTutorial"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("IsTutorial", -1), 0);
    store.SetInt("count", 5);
    EXPECT_TRUE(HPrefs::GetValue<bool>("count")) << "any count above 0 is true";
    store.SetInt("count", -1);
    EXPECT_FALSE(HPrefs::GetValue<bool>("count"));
}

TEST_F(HPrefsTest, EachTypeGoesToItsOwnStoredForm) {
    HPrefs::SetValue("money", 0.52f);
    HPrefs::SetValue("goldNumber", 2500);
    HPrefs::SetValue("day", std::string("08/14/2020 00:00:00"));
    // A string literal has to be stored as text, although C++ would also convert its pointer to
    // bool.
    HPrefs::SetValue("unlockedMans", "0.3");
    EXPECT_EQ(store.GetFloat("money"), 0.52f);
    EXPECT_EQ(store.GetInt("goldNumber"), 2500);
    EXPECT_EQ(store.GetString("day"), "08/14/2020 00:00:00");
    EXPECT_EQ(HPrefs::GetValue<std::string>("unlockedMans"), "0.3");
    // A float read as an int (and the other way round) gives the getter's default.
    EXPECT_EQ(HPrefs::GetValue<int>("money"), 0);
    EXPECT_EQ(HPrefs::GetValue<float>("goldNumber"), 0.0f);
    EXPECT_EQ(HPrefs::GetValue<std::string>("goldNumber"), "");
    EXPECT_TRUE(HPrefs::HasKey("money"));
    EXPECT_FALSE(HPrefs::HasKey("never"));
}

TEST_F(HPrefsTest, DefaultOnlyForAMissingKey) {
    EXPECT_EQ(HPrefs::GetValue<std::string>("lang", std::string("zh")), "zh");
    EXPECT_EQ(HPrefs::GetValue<int>("number", 10), 10);
    EXPECT_TRUE(HPrefs::GetValue<bool>("KEY_SHAKE_SWITCH", true));
    HPrefs::SetValue("lang", "");
    EXPECT_EQ(HPrefs::GetValue<std::string>("lang", std::string("zh")), "") << "an empty text is a value";
    // The key now exists as a float, so reading an int gives 0: neither the caller's 10, which is
    // for missing keys, nor a converted 2.
    HPrefs::SetValue("number", 2.0f);
    EXPECT_EQ(HPrefs::GetValue<int>("number", 10), 0)
        << "present with another type: the plain getter's default";
}

TEST_F(HPrefsTest, SixtyFourBitValuesComeBackExactly) {
    // This value needs 41 bits: a 32-bit integer cannot hold it, and a float with its 24 bits of
    // precision would round it.
    const std::int64_t unixMs = 1700000000123;
    HPrefs::SetValue("lastTaskTime", unixMs);
    EXPECT_EQ(HPrefs::GetValue<std::int64_t>("lastTaskTime"), unixMs);
    HPrefs::SetValue("negative", static_cast<std::int64_t>(-5));
    EXPECT_EQ(HPrefs::GetValue<std::int64_t>("negative"), -5);
    // A value kept as a float (the older form) is still read.
    store.SetFloat("legacy", 1.5e9f);
    // The float holds 1.5e9 exactly, since floats of that size lie 128 apart and 1500000000 is a
    // multiple of 128; the comparison can therefore be exact.
    EXPECT_EQ(HPrefs::GetValue<std::int64_t>("legacy"), 1500000000);
    EXPECT_EQ(HPrefs::GetValue<std::int64_t>("absent", 42), 42);
    // A text counts as a number only as a whole: 12x gives 0, not 12.
    store.SetString("garbage", "12x");
    EXPECT_EQ(HPrefs::GetValue<std::int64_t>("garbage"), 0);
}

TEST_F(HPrefsTest, RecordsAreStoredAsJsonText) {
    const BattleRecordSample record{3, "对手", {1, 2}};
    HPrefs::SetValue("KEY_MONKEYBATTLEINFO", record);
    // Comparing parsed JSON keeps the check independent of key order and spacing.
    EXPECT_EQ(nlohmann::json::parse(store.GetString("KEY_MONKEYBATTLEINFO")),
              (nlohmann::json{{"leftCount", 3}, {"name", "对手"}, {"history", {1, 2}}}));
    EXPECT_EQ(HPrefs::GetValue<BattleRecordSample>("KEY_MONKEYBATTLEINFO"), record);
    EXPECT_EQ(HPrefs::GetValue<BattleRecordSample>("absent"), std::nullopt);
    EXPECT_EQ(HPrefs::GetValue<BattleRecordSample>("absent", BattleRecordSample{7, "", {}})->leftCount, 7);

    store.SetString("empty", "");
    EXPECT_EQ(HPrefs::GetValue<BattleRecordSample>("empty"), std::nullopt);
    EXPECT_TRUE(errors.empty());
    // An empty text counts as no record and logs nothing. Text that breaks off, and a record whose
    // leftCount is a text, also give nullopt but log one error each, hence the 2 below.
    store.SetString("torn", R"({"leftCount": )");
    EXPECT_EQ(HPrefs::GetValue<BattleRecordSample>("torn"), std::nullopt);
    store.SetString("wrong", R"({"leftCount": "three"})");
    EXPECT_EQ(HPrefs::GetValue<BattleRecordSample>("wrong"), std::nullopt);
    EXPECT_EQ(errors.size(), 2u);

    HPrefs::SetValue("map", std::map<std::string, int>{{"a", 1}});
    EXPECT_EQ(store.GetString("map"), R"({"a":1})");
}

TEST_F(HPrefsTest, AnEmptyValueWritesNothingAndLogsTheKeyAndType) {
    // Three ways of having no value: two empty optionals and a nullptr. The key stays absent, and
    // the error names the type in short form, string for std::string and null for nullptr.
    HPrefs::SetValue("KEY_POSTUSERINFO", std::optional<BattleRecordSample>());
    HPrefs::SetValue("token", std::optional<std::string>());
    HPrefs::SetValue("KEY_MONKEYUSERINFO", nullptr);
    EXPECT_FALSE(store.HasKey("KEY_POSTUSERINFO"));
    EXPECT_FALSE(store.HasKey("token"));
    EXPECT_FALSE(store.HasKey("KEY_MONKEYUSERINFO"));
    EXPECT_EQ(errors,
              (std::vector<std::string>{"key:KEY_POSTUSERINFO type:BattleRecordSample",
                                        "key:token type:string", "key:KEY_MONKEYUSERINFO type:null"}));
    // An optional that holds a value is stored as that value, here as plain text.
    HPrefs::SetValue("token", std::optional<std::string>("abc"));
    EXPECT_EQ(store.GetString("token"), "abc");
}

}  // namespace
