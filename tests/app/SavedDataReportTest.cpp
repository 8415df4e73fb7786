/*
 * Builds the saved-data report from small stores filled in the test, then parses the text back as
 * JSON to check it. One test covers preferences and the save file, including the hiding of tokens;
 * the other adds a clip cache on disk, which the report takes as an optional third argument.
 */
#include "app/SavedDataReport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/storage/ClipCache.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

namespace {

TEST(SavedDataReport, ListsEveryValueWithItsTypeAndHidesTokens) {
    platform::MemoryPreferenceStore preferences;
    preferences.SetInt("rightMusicNumber", 9);
    preferences.SetFloat("money", 0.1f);
    // The token sits inside a string that itself holds JSON, so the report has to look into the
    // text of a value to hide it.
    preferences.SetString("KEY_MONKEYUSERINFO", R"({"token":"s3cret-token","totalCash":120})");
    auto saveFile = platform::SaveFileStore::InMemory();
    // Here the token is one level down in a real JSON object, so looking at the top level alone
    // would miss it.
    saveFile->SetJson("user_GamePrefs", nlohmann::json{{"nested", {{"token", "other-secret"}}}, {"gold", 5}});

    const std::string text = app::SavedDataReport(preferences, *saveFile);
    EXPECT_EQ(text.find("s3cret-token"), std::string::npos) << text;
    EXPECT_EQ(text.find("other-secret"), std::string::npos) << text;

    const auto report = nlohmann::json::parse(text);
    const auto& entries = report["preferences"];
    // The indexes below rest on byte order, in which capitals come first: KEY_MONKEYUSERINFO,
    // money, rightMusicNumber.
    ASSERT_EQ(entries.size(), 3u);
    // Key order, with the type each value is stored as; a float shows its own shortest text.
    EXPECT_EQ(entries[0]["key"], "KEY_MONKEYUSERINFO");
    const std::string hiddenRecord = R"j({"token":"(hidden)","totalCash":120})j";
    EXPECT_EQ(entries[0]["value"], hiddenRecord);
    EXPECT_EQ(entries[1]["type"], "float");
    // Widened to double, 0.1f would print as 0.10000000149011612.
    EXPECT_EQ(entries[1]["value"].dump(), "0.1");
    EXPECT_EQ(entries[2]["type"], "int");
    EXPECT_EQ(entries[2]["value"], 9);
    EXPECT_EQ(report["saveFile"]["user_GamePrefs"]["gold"], 5);
    EXPECT_EQ(report["saveFile"]["user_GamePrefs"]["nested"]["token"], "(hidden)");
}

}  // namespace

namespace {

TEST(SavedDataReport, ShowsTheClipCacheMostRecentlyPlayedFirst) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lyricanto-report-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The bound is far above the 3000 bytes of content stored, so neither clip is pushed out.
    platform::ClipCache cache(folder / "clips", 100000);
    ASSERT_TRUE(cache.Store("一杯温茶", std::string(2000, 'a')));
    ASSERT_TRUE(cache.Store("落日电台", std::string(1000, 'b')));
    // Playing the older clip puts it ahead of the newer one, so the expected order differs from
    // the order of storing.
    cache.MarkPlayed("一杯温茶");
    platform::MemoryPreferenceStore preferences;
    auto saveFile = platform::SaveFileStore::InMemory();

    const auto report = nlohmann::json::parse(app::SavedDataReport(preferences, *saveFile, &cache));
    const auto& clips = report["clipCache"];
    EXPECT_EQ(clips["folder"], (folder / "clips").string());
    EXPECT_EQ(clips["boundBytes"], 100000);
    ASSERT_EQ(clips["entries"].size(), 2u);
    EXPECT_EQ(clips["entries"][0]["title"], "一杯温茶");
    EXPECT_EQ(clips["entries"][1]["title"], "落日电台");
    // An entry's size is more than the 2000 bytes of content handed in, and sizeBytes adds up
    // these larger figures.
    EXPECT_GT(clips["entries"][0]["bytes"].get<int>(), 2000);
    EXPECT_EQ(clips["sizeBytes"],
              clips["entries"][0]["bytes"].get<int>() + clips["entries"][1]["bytes"].get<int>());
    // The time itself varies between runs, so its length of 20 characters is all that is compared.
    EXPECT_EQ(clips["entries"][0]["lastPlayed"].get<std::string>().size(),
              std::string("2026-03-02T10:00:00Z").size());
    EXPECT_FALSE(nlohmann::json::parse(app::SavedDataReport(preferences, *saveFile)).contains("clipCache"));
    std::filesystem::remove_all(folder);
}

}  // namespace
