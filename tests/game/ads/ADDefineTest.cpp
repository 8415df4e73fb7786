/*
 * Tests the ad configuration record: where its values come from, how it is saved and how a unit id
 * is turned into an ad type. Text saved under ADDefineSave is tried first, then the text from the
 * key config provider, and a member found in neither keeps its own name as its value. The first
 * use after ResetCache settles the record for the rest of the run, so a test has to put its texts
 * in place before that and resets the cache to play another start. The fixture backs all this with
 * an in-memory store and clears the shared provider and cache afterwards.
 */
#include "game/ads/ADDefine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ads/ADDefineJson.h"
#include "game/support/LogCapture.h"
#include "platform/Services.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

// A memory store that counts the flushes asked of it.
class CountingStore final : public platform::IPreferenceStore {
public:
    // Reads and writes go straight to the memory store, so stored values behave as usual and only
    // the flush is special.
    std::int32_t GetInt(std::string_view k, std::int32_t d = 0) const override { return _m.GetInt(k, d); }
    float GetFloat(std::string_view k, float d = 0.0f) const override { return _m.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d = {}) const override {
        return _m.GetString(k, d);
    }
    void SetInt(std::string_view k, std::int32_t v) override { _m.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { _m.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { _m.SetString(k, v); }
    bool HasKey(std::string_view k) const override { return _m.HasKey(k); }
    void DeleteKey(std::string_view k) override { _m.DeleteKey(k); }
    // Nothing needs writing out for a store in memory; the call is counted and reported as a
    // success. FlushFrame is not counted.
    bool Save() override {
        ++saves;
        return true;
    }
    bool FlushFrame() override { return true; }

    int saves = 0;

private:
    platform::MemoryPreferenceStore _m;
};

class ADDefineTest : public ::testing::Test {
protected:
    // The services are put in place before the cache is dropped, so the next record is read from
    // this test's store.
    ADDefineTest() : scope_(Services()) { ADDefine::ResetCache(); }
    ~ADDefineTest() override {
        // The provider and the cached record are static and would carry over into the next test.
        ADDefine::SetKeyConfigProvider({});
        ADDefine::ResetCache();
    }

    platform::Services Services() {
        platform::Services services;
        services.preferences = &store_;
        return services;
    }
    // The provider gets its own copy of the text and is asked only when a record is loaded. An
    // empty optional stands for a missing resource.
    void ShipKeyConfig(std::optional<std::string> text) {
        ADDefine::SetKeyConfigProvider([text] { return text; });
    }

    // The store is declared before the scope that points to it, so it is built first and destroyed
    // last.
    CountingStore store_;
    platform::ScopedServices scope_;
};

TEST_F(ADDefineTest, AFreshRecordNamesEachMemberInItsValue) {
    const ADDefine& d = ADDefine::Instance();  // no saved text, no keyConfig
    EXPECT_EQ(d.TKDATA_APPID, "TKDATA_APPID");
    EXPECT_EQ(d.AD_UNIT_SPLASH, "AD_UNIT_SPLASH");
    EXPECT_EQ(d.FULL_LAYOUT_TYPE, "FULL_LAYOUT_TYPE");
    EXPECT_FALSE(d.EnableThinkSDK);
    // The lookup compares against the same record, where the splash unit's id is still its own
    // name.
    EXPECT_EQ(ADDefine::GetAdType("AD_UNIT_SPLASH"), "SPLASH");
}

TEST_F(ADDefineTest, TheSavedConfigurationWinsOverTheShippedOne) {
    ShipKeyConfig(R"({"TKDATA_APPID":"shipped"})");
    store_.SetString("ADDefineSave", R"({"TKDATA_APPID":"saved","EnableThinkSDK":true})");
    EXPECT_EQ(ADDefine::Instance().TKDATA_APPID, "saved");
    EXPECT_TRUE(ADDefine::Instance().EnableThinkSDK);
    EXPECT_EQ(ADDefine::Instance().REYUN_APPKEY, "REYUN_APPKEY");  // absent members keep their default
}

TEST_F(ADDefineTest, AnEmptyOrUnreadableSavedTextFallsBackToTheShippedOne) {
    // The number 7 is the wrong type for a text member. It costs only that member; the app id
    // beside it is still read.
    ShipKeyConfig(R"({"TKDATA_APPID":"shipped","REYUN_APPKEY":7})");
    // The last of these is valid JSON but an array, so parsing alone is not enough for a saved
    // text to be accepted.
    for (const char* saved : {"", "{not json", "[1,2]"}) {
        // Without the reset, the later rounds would only see the record loaded in the first.
        ADDefine::ResetCache();
        store_.SetString("ADDefineSave", saved);
        LogCapture logs;
        EXPECT_EQ(ADDefine::Instance().TKDATA_APPID, "shipped") << saved;
        EXPECT_EQ(ADDefine::Instance().REYUN_APPKEY, "REYUN_APPKEY");  // wrong type: default kept
    }
    ADDefine::ResetCache();
    store_.DeleteKey("ADDefineSave");
    ShipKeyConfig(std::nullopt);  // no keyConfig resource either
    EXPECT_EQ(ADDefine::Instance().TKDATA_APPID, "TKDATA_APPID");
}

TEST_F(ADDefineTest, SavedDataTakesEffectAtTheNextStart) {
    // This is a separate record; changing it does not touch the cached one.
    ADDefine fresh;
    fresh.AD_UNIT_REWARD = "reward-2";
    fresh.EnableThinkSDK = true;
    // Reading the record before saving is what ties it to this run; the later check that it is
    // unchanged depends on this order.
    EXPECT_EQ(ADDefine::Instance().AD_UNIT_REWARD, "AD_UNIT_REWARD");
    ADDefine::SaveData(fresh);
    // Saving also flushes the store, exactly once.
    EXPECT_EQ(store_.saves, 1);

    // Parsing the stored text directly shows what was written without going through the cached
    // record.
    std::optional<ADDefine> stored = ADDefine::FromJson(store_.GetString("ADDefineSave"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->AD_UNIT_REWARD, "reward-2");
    EXPECT_TRUE(stored->EnableThinkSDK);
    EXPECT_EQ(ADDefine::Instance().AD_UNIT_REWARD, "AD_UNIT_REWARD");  // this run keeps its record

    ADDefine::ResetCache();  // the next start
    EXPECT_EQ(ADDefine::Instance().AD_UNIT_REWARD, "reward-2");
    // A result of 0 means the text starts with this member. Sorted keys would begin with an AD_
    // name instead, so this pins the order of writing.
    EXPECT_EQ(store_.GetString("ADDefineSave").rfind(R"({"UMENG_APPKEY":"UMENG_APPKEY",)", 0), 0u);
}

TEST_F(ADDefineTest, AdTypesAreTestedInTheirOrder) {
    // Seven units get distinct ids, so each answer can come from one member only. The resume
    // interstitial is configured too, yet has no type of its own and yields NONE.
    ShipKeyConfig(R"({"AD_UNIT_INT_NORMAL":"u1","AD_UNIT_REWARD":"u2","AD_UNIT_NATIVE_BANNER":"u3",
        "AD_UNIT_NATIVE_CARD":"u4","AD_UNIT_SPLASH":"u5","AD_UNIT_BANNER":"u6","AD_UNIT_INT_RESUME":"u7"})");
    struct Case {
        const char* unit;
        const char* type;
    };
    for (Case c : {Case{"u1", "INT_NORMAL"}, Case{"u2", "REWARD"}, Case{"u3", "NATIVE_BANNER"},
                   Case{"u4", "NATIVE_BIGCARD"}, Case{"u5", "SPLASH"}, Case{"u6", "BANNER"},
                   Case{"u7", "NONE"}, Case{"", "NONE"}}) {
        EXPECT_EQ(ADDefine::GetAdType(c.unit), c.type) << c.unit;
    }
    // A unit configured twice is named by the first test that matches.
    ADDefine::ResetCache();
    ShipKeyConfig(R"({"AD_UNIT_REWARD":"same","AD_UNIT_BANNER":"same"})");
    // The rewarded unit is tested before the banner, so it gives the shared id its name.
    EXPECT_EQ(ADDefine::GetAdType("same"), "REWARD");
}

TEST(ADDefineJsonTest, RecordsThatEmbedTheConfigurationMapItByName) {
    nlohmann::json j = nlohmann::json::parse(R"({"keyConfig":{"AD_APPID":"app-9"}})");
    ADDefine d = j.at("keyConfig").get<ADDefine>();
    EXPECT_EQ(d.AD_APPID, "app-9");
    EXPECT_EQ(d.AD_APPKEY, "AD_APPKEY");
    // The conversion back writes the members left at their defaults as well, which is why the size
    // below is 22 although one value was read.
    nlohmann::json back = d;
    EXPECT_EQ(back.at("AD_APPID"), "app-9");
    EXPECT_EQ(back.size(), 22u);
    // A bare JSON string parses, but it is not an object and gives no record.
    EXPECT_FALSE(ADDefine::FromJson("\"text\""));
}

}  // namespace
