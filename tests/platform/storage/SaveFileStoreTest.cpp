/*
 * Checks a key-value store that keeps its members as one JSON object in a file and rewrites the
 * whole file on a write. Most tests open it in a temp folder, use the typed setters and then read
 * the file or open it again to see what reached the disk. Others start from a damaged file, which
 * Open() renames before starting empty, or take the folder away from an open store. OpenReadOnly()
 * and InMemory() offer the same getters and setters without writing a file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/storage/SaveFileStore.h"
#include "platform/support/LogCapture.h"
#include "platform/support/TempDir.h"

namespace {

using nlohmann::json;
using platform::SaveFileStore;

// Matches by prefix because the rest of the name varies. The iterator gives files in no fixed
// order, so a caller expecting several must not rely on their positions.
std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefsData.txt.unreadable-"))
            found.push_back(entry.path());
    return found;
}

TEST(SaveFileStore, MissingFileIsCreatedEmpty) {
    test::TempDir dir;
    auto store = SaveFileStore::Open(dir / "prefsData.txt");
    EXPECT_TRUE(store->Persistent());
    // The new file holds {} rather than nothing: a file of zero bytes counts as unreadable at the
    // next open, as a later test shows.
    EXPECT_EQ(json::parse(test::ReadFile(dir / "prefsData.txt")), json::object());
    EXPECT_FALSE(store->HasKey("lang"));
}

TEST(SaveFileStore, EveryWriteRewritesTheWholeFileAndValuesComeBack) {
    test::TempDir dir;
    const auto file = dir / "prefsData.txt";
    {
        auto store = SaveFileStore::Open(file);
        EXPECT_TRUE(store->SetBool("app_is_ad_unlock", true));
        EXPECT_TRUE(store->SetInt("sound_music", 1));
        // Above the largest signed 32-bit value, 2147483647, but within the unsigned range, so it
        // has to come back through GetUint.
        EXPECT_TRUE(store->SetUint("app_last_rate_time", 4000000000u));
        EXPECT_TRUE(store->SetLong("KEY_NextSpinTime", 1700000000123LL));
        EXPECT_TRUE(store->SetLong("negative", -(1LL << 40)));
        EXPECT_TRUE(store->SetString("lang", "zh-CN 简体"));
        EXPECT_TRUE(store->SetJson("user_GamePrefs", json{{"startAppCnt", 3}, {"itemLists", {{"0", 100}}}}));
        // The file is current after each write, without a ManualySave().
        const json onDisk = json::parse(test::ReadFile(file));
        EXPECT_EQ(onDisk["lang"], "zh-CN 简体");
        EXPECT_EQ(onDisk["user_GamePrefs"]["startAppCnt"], 3);
        // One member for each of the seven setter calls above.
        EXPECT_EQ(onDisk.size(), 7u);
    }
    auto store = SaveFileStore::Open(file);
    EXPECT_TRUE(store->GetBool("app_is_ad_unlock", false));
    EXPECT_EQ(store->GetInt("sound_music", 0), 1);
    EXPECT_EQ(store->GetUint("app_last_rate_time", 0), 4000000000u);
    EXPECT_EQ(store->GetLong("KEY_NextSpinTime", 0), 1700000000123LL);
    EXPECT_EQ(store->GetLong("negative", 0), -(1LL << 40));
    EXPECT_EQ(store->GetString("lang", ""), "zh-CN 简体");
    ASSERT_NE(store->FindJson("user_GamePrefs"), nullptr);
    // "0" is the name of an object member here, not an array index.
    EXPECT_EQ((*store->FindJson("user_GamePrefs"))["itemLists"]["0"], 100);
    EXPECT_TRUE(store->ManualySave());
}

// A getter returns its default unless the stored value has its type and fits its range; nothing is
// converted, wrapped or cut.
TEST(SaveFileStore, AGetterOfAnotherTypeOrRangeGivesItsDefault) {
    auto store = SaveFileStore::InMemory();
    store->SetString("s", "1");
    store->SetInt("minus", -1);
    store->SetLong("big", 1LL << 40);
    store->SetBool("b", true);
    store->SetUint("u", 4000000000u);
    EXPECT_EQ(store->GetInt("s", 5), 5);
    EXPECT_FALSE(store->GetBool("minus", false)) << "no number-to-bool guessing";
    // A plain cast would turn -1 into 4294967295.
    EXPECT_EQ(store->GetUint("minus", 9), 9u);
    EXPECT_EQ(store->GetLong("minus", 0), -1);
    EXPECT_EQ(store->GetInt("big", 6), 6);
    // 2^40 needs 41 bits; cut to 32 bits it would read as 0, which could pass for a real value.
    EXPECT_EQ(store->GetUint("big", 7), 7u);
    // 4000000000 is past the signed 32-bit range, while the 64-bit getter below returns it
    // unchanged.
    EXPECT_EQ(store->GetInt("u", 8), 8);
    EXPECT_EQ(store->GetLong("u", 0), 4000000000LL);
    EXPECT_EQ(store->GetString("b", "d"), "d");
    EXPECT_EQ(store->GetInt("b", 2), 2);
    EXPECT_EQ(store->GetString("absent", "x"), "x");
    EXPECT_FALSE(store->Persistent());
}

TEST(SaveFileStore, AMemberOfTheWrongTypeIsNamedInTheLogAndAnAbsentOneIsNot) {
    auto store = SaveFileStore::InMemory();
    store->SetString("coins", "12");
    store->SetLong("huge", 1LL << 40);
    store->SetInt("lang", 3);
    // Starts after the setters, so the text searched holds only what the getters log.
    test::LogCapture log;
    EXPECT_EQ(store->GetInt("coins", 0), 0);
    EXPECT_EQ(store->GetInt("huge", 0), 0);
    EXPECT_EQ(store->GetString("lang", "zh"), "zh");
    EXPECT_FALSE(store->GetBool("lang", false));
    // A key that was not written yet is an ordinary case, so its default is given without a log
    // line.
    EXPECT_EQ(store->GetInt("absent", 1), 1);
    const std::string text = log.Text();
    for (const char* key : {"coins", "huge", "lang"})
        EXPECT_NE(text.find(std::string("member ") + key + " is"), std::string::npos) << key << ": " << text;
    EXPECT_EQ(text.find("absent"), std::string::npos) << text;
}

TEST(SaveFileStore, AnUnreadableFileIsKeptAsideReportedAndTheStoreStartsEmpty) {
    // Valid JSON is not enough: the top level must be a single object, so an array, a string and
    // two objects in a row count as unreadable too.
    const std::string broken[] = {"", "{\"lang\": \"zh\", \"sound_music\": ", "not json at all", "[1, 2]",
                                  "\"text\"", "{\"a\":1}{\"b\":2}",
                                  // Writing this back out once crashed the game at every start.
                                  std::string(400000, '[') + std::string(400000, ']')};
    for (const auto& contents : broken) {
        SCOPED_TRACE(contents.substr(0, 40));
        test::TempDir dir;
        const auto file = dir / "prefsData.txt";
        test::WriteFile(file, contents);
        // Has to exist before Open(), which is where the report is logged.
        test::LogCapture log;
        auto store = SaveFileStore::Open(file);

        const auto aside = SetAsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(store->SetAsidePath(), aside[0]);
        EXPECT_EQ(test::ReadFile(aside[0]), contents) << "the old data are kept byte for byte";
        EXPECT_NE(log.Text().find("unreadable"), std::string::npos);
        EXPECT_NE(log.Text().find(aside[0].filename().string()), std::string::npos) << log.Text();
        EXPECT_FALSE(store->HasKey("lang"));

        // The first write after the rename must make a new file under the old name and leave the
        // renamed one alone.
        EXPECT_TRUE(store->SetString("lang", "zh"));
        EXPECT_EQ(json::parse(test::ReadFile(file)), (json{{"lang", "zh"}}));
        EXPECT_EQ(test::ReadFile(aside[0]), contents);
    }
}

TEST(SaveFileStore, AReadOnlyOpenChangesNothingOnTheDevice) {
    test::TempDir dir;
    const auto file = dir / "prefsData.txt";
    auto missing = SaveFileStore::OpenReadOnly(file);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a missing file stays missing";
    // A write through a read-only store reports false and must not create the file either.
    EXPECT_FALSE(missing->SetInt("a", 1));
    EXPECT_FALSE(std::filesystem::exists(file));

    test::WriteFile(file, "{\"lang\": ");
    // With both files present, an ordinary Open() would rename the torn one and delete the
    // temporary one; here both must still be there afterwards.
    test::WriteFile(dir / "prefsData.txt.tmp", "{}");
    auto torn = SaveFileStore::OpenReadOnly(file);
    EXPECT_EQ(torn->Problem(), "it is not JSON");
    EXPECT_EQ(test::ReadFile(file), "{\"lang\": ") << "a torn file is left where it is";
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "prefsData.txt.tmp"));
}

// The two opens normally run within one second, so a name built from the time in seconds alone
// would be used twice and the second file could replace the first.
TEST(SaveFileStore, ASecondBrokenFileInTheSameSecondGetsItsOwnName) {
    test::TempDir dir;
    const auto file = dir / "prefsData.txt";
    test::WriteFile(file, "first broken");
    SaveFileStore::Open(file);
    test::WriteFile(file, "second broken");
    SaveFileStore::Open(file);
    auto aside = SetAsideFiles(dir.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {test::ReadFile(aside[0]), test::ReadFile(aside[1])};
    // Sorted because neither the directory order nor the names say which file was set aside first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken", "second broken"}));
}

TEST(SaveFileStore, ATemporaryFileLeftByACrashIsIgnored) {
    test::TempDir dir;
    const auto file = dir / "prefsData.txt";
    test::WriteFile(file, R"({"lang":"zh"})");
    // Cut off in the middle, so reading it in place of the real file would lose "zh". Open()
    // deletes it and does not set it aside as a damaged save.
    test::WriteFile(dir / "prefsData.txt.tmp", R"({"lang":"half-writ)");
    auto store = SaveFileStore::Open(file);
    EXPECT_EQ(store->GetString("lang", ""), "zh");
    EXPECT_FALSE(std::filesystem::exists(dir / "prefsData.txt.tmp"));
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
}

TEST(SaveFileStore, AFailedWriteKeepsTheValueAndTheNextWriteCatchesUp) {
    test::TempDir dir;
    const auto folder = dir / "data";
    std::filesystem::create_directory(folder);
    auto store = SaveFileStore::Open(folder / "prefsData.txt");
    std::filesystem::remove_all(folder);  // the device lost the folder
    // False speaks of the disk only: the value is kept in memory, and the getter below still
    // returns it.
    EXPECT_FALSE(store->SetInt("sound_effect", 1));
    EXPECT_EQ(store->GetInt("sound_effect", 0), 1);
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(store->SetInt("sound_music", 1));
    const json onDisk = json::parse(test::ReadFile(folder / "prefsData.txt"));
    // The second write puts out all members, so it also brings the one that failed earlier to the
    // disk.
    EXPECT_EQ(onDisk, (json{{"sound_effect", 1}, {"sound_music", 1}}));
}

}  // namespace
