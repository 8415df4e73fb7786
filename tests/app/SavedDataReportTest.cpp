/*
 * Fills an in-memory preference store and save file, builds the saved-data report from both and
 * examines it twice. The raw text is searched for the token values first, then parsed as JSON to
 * check order, types and values.
 */
#include "app/SavedDataReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

namespace {

TEST(SavedDataReport, ListsEveryValueWithItsTypeAndHidesTokens) {
    platform::MemoryPreferenceStore preferences;
    preferences.SetInt("rightMusicNumber", 9);
    preferences.SetFloat("money", 0.1f);
    // This token sits inside a string that is itself JSON text, while the one below is a member of
    // a nested object; both must be hidden.
    preferences.SetString("KEY_MONKEYUSERINFO", R"({"token":"s3cret-token","totalCash":120})");
    auto saveFile = platform::SaveFileStore::InMemory();
    saveFile->SetJson("user_GamePrefs", nlohmann::json{{"nested", {{"token", "other-secret"}}}, {"gold", 5}});

    const std::string text = app::SavedDataReport(preferences, *saveFile);
    EXPECT_EQ(text.find("s3cret-token"), std::string::npos) << text;
    EXPECT_EQ(text.find("other-secret"), std::string::npos) << text;

    const auto report = nlohmann::json::parse(text);
    const auto& entries = report["preferences"];
    ASSERT_EQ(entries.size(), 3u);
    // Key order, with the type each value is stored as; a float shows its own shortest text.
    EXPECT_EQ(entries[0]["key"], "KEY_MONKEYUSERINFO");
    // The record stays a string in the report, with only its token replaced.
    const std::string hiddenRecord = R"j({"token":"(hidden)","totalCash":120})j";
    EXPECT_EQ(entries[0]["value"], hiddenRecord);
    EXPECT_EQ(entries[1]["type"], "float");
    // Widened to double, 0.1f would print as 0.10000000149011612, so this checks that float
    // precision is kept.
    EXPECT_EQ(entries[1]["value"].dump(), "0.1");
    EXPECT_EQ(entries[2]["type"], "int");
    EXPECT_EQ(entries[2]["value"], 9);
    EXPECT_EQ(report["saveFile"]["user_GamePrefs"]["gold"], 5);
    EXPECT_EQ(report["saveFile"]["user_GamePrefs"]["nested"]["token"], "(hidden)");
}

}  // namespace
