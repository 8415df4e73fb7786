/*
 * Checks a typed preference store kept in SQLite, and a memory version of it, through their shared
 * interface. A value set is readable from the same store at once but waits as a pending write
 * until FlushFrame(), Save() or closing the store puts it in the file. The tests open a second
 * store on the same file to see what has really been written.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/support/TempDir.h"

namespace {

using platform::IPreferenceStore;
using platform::SqlitePreferenceStore;

// Moves the store out of the result, or returns null after recording the message. EXPECT_TRUE is
// used because the ASSERT macros cannot be used in a function that returns a value.
std::unique_ptr<SqlitePreferenceStore> OpenStore(const std::filesystem::path& file) {
    auto opened = SqlitePreferenceStore::Open(file);
    EXPECT_TRUE(opened) << opened.ErrorMessage();
    return opened ? std::move(opened.Value()) : nullptr;
}

// What each getter gives for a key written with each setter: the value, or that getter's default.
void CheckTypes(IPreferenceStore& store) {
    store.SetInt("i", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i"), 7);
    EXPECT_EQ(store.GetFloat("i"), 0.0f);
    EXPECT_EQ(store.GetFloat("i", 9.5f), 9.5f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
    // 2.5 is not rounded to 2: a float read as an int counts as the wrong type and gives the
    // default.
    EXPECT_EQ(store.GetInt("f"), 0);
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f"), "");
    EXPECT_EQ(store.GetString("s"), "text");
    EXPECT_EQ(store.GetInt("s", 3), 3);
    EXPECT_EQ(store.GetFloat("s"), 0.0f);
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetString("absent", "x"), "x");
    // A key holds one type at a time: writing another type replaces the old value.
    store.SetInt("f", 1);
    EXPECT_EQ(store.GetInt("f"), 1);
    EXPECT_EQ(store.GetFloat("f", -2.0f), -2.0f);
    EXPECT_TRUE(store.HasKey("s"));
    store.DeleteKey("s");
    EXPECT_FALSE(store.HasKey("s"));
    EXPECT_EQ(store.GetString("s", "gone"), "gone");
}

// Runs the same checks on both stores, so they cannot drift apart in how they treat types.
TEST(PreferenceStore, EachKeyHoldsOneTypeAndOtherGettersGiveTheirDefault) {
    test::TempDir dir;
    auto sqlite = OpenStore(dir / "p.db");
    ASSERT_TRUE(sqlite);
    CheckTypes(*sqlite);
    platform::MemoryPreferenceStore memory;
    CheckTypes(memory);
}

TEST(SqlitePreferenceStore, ValuesAreVisibleAtOnceAndDurableAfterTheFrameFlush) {
    test::TempDir dir;
    const auto file = dir / "p.db";
    auto store = OpenStore(file);
    store->SetInt("goldNumber", 120);
    store->SetInt("goldNumber", 130);
    store->SetString("day", "08/14/2020 00:00:00");
    EXPECT_EQ(store->GetInt("goldNumber"), 130);
    // Three writes to two keys: pending writes are counted by key, and the later 130 has taken the
    // place of 120.
    EXPECT_EQ(store->PendingWrites(), 2u) << "a key written twice in a frame is written once";
    {
        // Another reader of the file sees nothing of the frame until it is flushed.
        auto other = OpenStore(file);
        EXPECT_FALSE(other->HasKey("goldNumber"));
    }
    EXPECT_TRUE(store->FlushFrame());
    EXPECT_EQ(store->PendingWrites(), 0u);
    EXPECT_TRUE(store->FlushFrame()) << "an empty flush is fine";
    {
        auto other = OpenStore(file);
        EXPECT_EQ(other->GetInt("goldNumber"), 130);
        EXPECT_EQ(other->GetString("day"), "08/14/2020 00:00:00");
    }
    // A deletion has to reach the file like a write does, here through Save() while this store is
    // still open.
    store->DeleteKey("day");
    store->SetFloat("money", 0.52f);
    EXPECT_TRUE(store->Save());
    auto reopened = OpenStore(file);
    EXPECT_FALSE(reopened->HasKey("day"));
    EXPECT_EQ(reopened->GetFloat("money"), 0.52f);
}

TEST(SqlitePreferenceStore, ValuesComeBackExactly) {
    test::TempDir dir;
    const auto file = dir / "p.db";
    // The length is given because a string built from the literal alone would stop at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    // Pasted into the SQL text, this key would end the string and start a statement of its own; it
    // must be handled as plain data.
    const std::string trickyKey = "'; DROP TABLE preferences; --";
    {
        auto store = OpenStore(file);
        store->SetInt("min", std::numeric_limits<std::int32_t>::min());
        store->SetInt("max", std::numeric_limits<std::int32_t>::max());
        store->SetFloat("tenth", 0.1f);
        // The smallest positive float, 2^-149. Storing it with too few digits would bring back
        // zero or another value, so the comparison below is exact.
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetString("cn", "体力");
        store->SetString("nul", withNul);
        store->SetString(trickyKey, "still a key");
        store->SetString("", "empty key");
        // No explicit flush: closing the store flushes.
    }
    auto store = OpenStore(file);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetString("cn"), "体力");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString(trickyKey), "still a key");
    EXPECT_EQ(store->GetString(""), "empty key");
}

}  // namespace
