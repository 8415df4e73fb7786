/*
 * Covers FilePrefs on top of a SaveFileStore, which keeps the preferences in one JSON file. The
 * fixture opens a store in a fresh temporary folder and installs it as the save file of the
 * platform services, where the static FilePrefs calls reach it. Values are then read back through
 * FilePrefs, after reopening the store, or straight from the file with OnDisk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/config/FilePrefs.h"
#include "game/config/PrefsRecordCodec.h"
#include "platform/Services.h"
#include "platform/storage/SaveFileStore.h"

namespace {

struct PlayerRecordSample {
    int32_t startAppCnt = 0;
    int64_t lastLoginTime = 0;
    std::map<int32_t, int32_t> itemLists;
};

void to_json(nlohmann::json& j, const PlayerRecordSample& r) {
    // JSON object keys are text, so the item types are written as strings; left to itself the
    // library would turn a map with integer keys into an array of pairs.
    nlohmann::json items = nlohmann::json::object();
    for (const auto& [type, count] : r.itemLists)
        items[std::to_string(type)] = count;
    j = {{"startAppCnt", r.startAppCnt}, {"lastLoginTime", r.lastLoginTime}, {"itemLists", items}};
}
void from_json(const nlohmann::json& j, PlayerRecordSample& r) {
    // A missing key falls back to its default, but a present value of the wrong type makes value()
    // throw, which is how a record becomes undecodable.
    r.startAppCnt = j.value("startAppCnt", 0);
    r.lastLoginTime = j.value("lastLoginTime", int64_t{0});
    r.itemLists.clear();
    const nlohmann::json items = j.value("itemLists", nlohmann::json::object());
    for (const auto& [type, count] : items.items())
        r.itemLists[std::stoi(type)] = count.get<int32_t>();
}

class FilePrefsTest : public ::testing::Test {
protected:
    // mkdtemp fills in the X's in place, so the pattern must be a writable string. The order of
    // the members from here to scope matters: each is built from the one before.
    std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lyricanto-fileprefs-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    std::filesystem::path file = folder / platform::SaveFileStore::FILE_NAME;
    std::unique_ptr<platform::SaveFileStore> store = platform::SaveFileStore::Open(file);
    std::unique_ptr<platform::ScopedServices> scope = Install(store.get());

    static std::unique_ptr<platform::ScopedServices> Install(platform::SaveFileStore* saveFile) {
        platform::Services services;
        services.saveFile = saveFile;
        return std::make_unique<platform::ScopedServices>(services);
    }
    // The services point at the store, so they are uninstalled before it is replaced.
    void Reopen() {
        scope.reset();
        store = platform::SaveFileStore::Open(file);
        scope = Install(store.get());
    }
    nlohmann::json OnDisk() const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    ~FilePrefsTest() override {
        scope.reset();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(FilePrefsTest, RecordsAndSwitchesSurviveARestart) {
    const PlayerRecordSample record{1, 1700000000, {{0, 100}, {1, 5}}};
    FilePrefs::SetValue("user_GamePrefs", record);
    FilePrefs::SetValue("lang", std::string("zh-CN"));
    FilePrefs::SetBool("app_is_ad_unlock", true);
    // 4000000000 is beyond a signed 32-bit integer and the spin time below needs 64 bits, so a
    // value narrowed on the way would show up on reading.
    FilePrefs::SetUint("app_last_rate_time", 4000000000u);
    FilePrefs::SetLong("KEY_NextSpinTime", 1700000000123LL);
    FilePrefs::SetValue("sound_music", 1);
    EXPECT_EQ(OnDisk()["user_GamePrefs"]["itemLists"]["1"], 5) << "the record is a JSON value of the file";

    Reopen();
    const auto loaded = FilePrefs::GetValue("user_GamePrefs", PlayerRecordSample{});
    EXPECT_EQ(loaded.startAppCnt, 1);
    EXPECT_EQ(loaded.lastLoginTime, 1700000000);
    EXPECT_EQ(loaded.itemLists, (std::map<int32_t, int32_t>{{0, 100}, {1, 5}}));
    EXPECT_EQ(FilePrefs::GetValue<std::string>("lang", "en"), "zh-CN");
    EXPECT_TRUE(FilePrefs::GetBool("app_is_ad_unlock", false));
    EXPECT_EQ(FilePrefs::GetUint("app_last_rate_time", 0), 4000000000u);
    EXPECT_EQ(FilePrefs::GetValue<std::int64_t>("KEY_NextSpinTime", 0), 1700000000123LL);
    EXPECT_EQ(FilePrefs::GetInt("sound_music", 0), 1);
}

TEST_F(FilePrefsTest, DefaultsForMissingKeysOtherTypesAndUndecodableRecords) {
    EXPECT_TRUE(FilePrefs::GetBool("app_is_rate_unlock", true));
    EXPECT_EQ(FilePrefs::GetUint("app_last_rate_time", 0), 0u);
    EXPECT_EQ(FilePrefs::GetInt("app_complete_levels", 0), 0);
    EXPECT_EQ(FilePrefs::GetValue("user_GamePrefs", PlayerRecordSample{9, 0, {}}).startAppCnt, 9);

    FilePrefs::SetString("app_is_rated", "true");
    EXPECT_FALSE(FilePrefs::GetBool("app_is_rated", false)) << "a text is no bool";
    std::vector<std::string> errors;
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // startAppCnt holds a text where a number is expected, so decoding throws; the caller's
    // default comes back and one error is logged. The reads above ran before the sink was set and
    // are not counted.
    store->SetJson("user_GamePrefs", nlohmann::json{{"startAppCnt", "many"}});
    EXPECT_EQ(FilePrefs::GetValue("user_GamePrefs", PlayerRecordSample{9, 0, {}}).startAppCnt, 9);
    engine::Log::SetSink({});
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(FilePrefsTest, ManualySaveRewritesTheFile) {
    FilePrefs::SetBool("enable_push", true);
    // With the file deleted, OnDisk can succeed only if ManualySave writes the values out again.
    std::filesystem::remove(file);
    FilePrefs::ManualySave();
    EXPECT_EQ(OnDisk(), (nlohmann::json{{"enable_push", true}}));
}

}  // namespace
