/*
 * Exercises a cache that keeps clips as files in one folder, finds them by title and holds their
 * total size under a byte bound. Store() makes room by dropping the entries played longest ago,
 * and Read() checks an entry and deletes it when it is damaged. The tests look at the outcome
 * through Entries(), SizeBytes() and the files themselves. Some open further caches on the same
 * folder with another bound, as a changed setting would.
 */
#include "platform/storage/ClipCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::ClipCache;

// Clip bytes of a given size, with the bytes a text reader would trip on.
std::string ClipBytes(std::size_t size, char fill) {
    // `size` must be at least 1, because single bytes are overwritten below. With 100, the newline
    // lands at index 50.
    std::string bytes(size, fill);
    bytes[0] = '\0';
    bytes[size / 2] = '\n';
    return bytes;
}

// Keeps the order of Entries(), which runs from the most recently played to the least.
std::vector<std::string> Titles(const ClipCache& cache) {
    std::vector<std::string> titles;
    for (const ClipCache::Entry& entry : cache.Entries())
        titles.push_back(entry.title);
    return titles;
}

TEST(ClipCache, KeepsAClipAndGivesItBackByTitle) {
    test::TempDir dir;
    ClipCache cache(dir / "clips", 1 << 20);
    const std::string clip = ClipBytes(5000, 'a');
    ASSERT_TRUE(cache.Store("雨巷的伞", clip));
    EXPECT_EQ(cache.Read("雨巷的伞"), clip);
    EXPECT_EQ(cache.Read("青瓦听雨"), std::nullopt);

    struct stat info {};
    ASSERT_EQ(::stat((dir / "clips").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. What remains must give access
    // to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(cache.EntryPath("雨巷的伞").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(cache.EntryPath("雨巷的伞").parent_path(), dir / "clips") << "a title never picks the path";
    // parent_path() works on the text of the path, so a ".." carried over from the title would
    // show up here.
    EXPECT_EQ(cache.EntryPath("../x").parent_path(), dir / "clips");

    ASSERT_EQ(cache.Entries().size(), 1u);
    EXPECT_EQ(cache.Entries()[0].title, "雨巷的伞");
    // An entry is larger than its clip because a header is stored with it, and the bound counts
    // the whole entry.
    EXPECT_GT(cache.Entries()[0].bytes, clip.size());
    EXPECT_EQ(cache.SizeBytes(), cache.Entries()[0].bytes);
}

TEST(ClipCache, TheLeastRecentlyPlayedGoFirstAndTheBoundIsNeverPassed) {
    test::TempDir dir;
    const std::string clip = ClipBytes(10000, 'b');
    std::uint64_t entrySize = 0;
    {
        // Measures what one entry really takes, header included, so the bounds below can be given
        // in entries instead of guessed bytes.
        ClipCache probe(dir / "probe", 1 << 20);
        ASSERT_TRUE(probe.Store("一杯温茶", clip));
        entrySize = probe.SizeBytes();
    }
    // Room for three entries and a half.
    ClipCache cache(dir / "clips", entrySize * 7 / 2);
    for (const char* title : {"一杯温茶", "落日电台", "蓝色自行车"}) {
        ASSERT_TRUE(cache.Store(title, clip));
        EXPECT_LE(cache.SizeBytes(), cache.BoundBytes());
    }
    cache.MarkPlayed("一杯温茶");  // heard again: now the most recent
    // Four entries against room for three and a half: one has to go. The first title was just
    // marked as played, which leaves 落日电台 as the one unplayed for longest.
    ASSERT_TRUE(cache.Store("雨巷的伞", clip));
    EXPECT_EQ(Titles(cache), (std::vector<std::string>{"雨巷的伞", "一杯温茶", "蓝色自行车"}));
    EXPECT_EQ(cache.Read("落日电台"), std::nullopt);
    EXPECT_LE(cache.SizeBytes(), cache.BoundBytes());

    // A clip larger than the whole cache is not kept and pushes nothing out.
    EXPECT_FALSE(cache.Store("长歌", ClipBytes(entrySize * 4, 'c')));
    EXPECT_EQ(cache.Entries().size(), 3u);

    // A lower bound (a changed setting) is met at the next store.
    ClipCache smaller(dir / "clips", entrySize * 3 / 2);
    // The bound is now one and a half entries, so of the three old ones and the new one only the
    // new one can stay.
    ASSERT_TRUE(smaller.Store("青瓦听雨", clip));
    EXPECT_EQ(Titles(smaller), (std::vector<std::string>{"青瓦听雨"}));

    // Bound 0: no cache at all.
    ClipCache off(dir / "clips", 0);
    EXPECT_FALSE(off.Store("一封没寄出的信", clip));
    // This title was just stored in the same folder, so the miss comes from the bound of 0 and not
    // from an absent file.
    EXPECT_EQ(off.Read("青瓦听雨"), std::nullopt);
}

// For each kind of damage, Read() must report a miss and remove the file, and the title must then
// be storable again.
TEST(ClipCache, ADamagedEntryIsDroppedWhenRead) {
    const std::string title = "蓝色自行车";
    const std::string clip = ClipBytes(3000, 'd');
    struct Damage {
        const char* what;
        std::function<void(const fs::path& entry, ClipCache& cache)> apply;
    };
    const Damage damages[] = {
        {"a flipped byte in the clip",
         [](const fs::path& entry, ClipCache&) {
             std::string text = test::ReadFile(entry);
             // Counted from the end, so it hits the clip and not the header. A 'd' becomes 'D' and
             // the length stays the same, so a size check alone would not notice.
             text[text.size() - 10] ^= 0x20;
             test::WriteFile(entry, text);
         }},
        {"cut short",
         [](const fs::path& entry, ClipCache&) { fs::resize_file(entry, fs::file_size(entry) - 100); }},
        {"bytes added",
         [](const fs::path& entry, ClipCache&) { test::WriteFile(entry, test::ReadFile(entry) + "x"); }},
        {"an empty file", [](const fs::path& entry, ClipCache&) { test::WriteFile(entry, ""); }},
        {"no header", [&](const fs::path& entry, ClipCache&) { test::WriteFile(entry, clip); }},
        {"a header that is not JSON",
         [&](const fs::path& entry, ClipCache&) { test::WriteFile(entry, "{\"title\": \n" + clip); }},
        {"another title's entry",
         [&](const fs::path& entry, ClipCache& cache) {
             // The copied entry is intact in itself; only comparing its title with the one asked
             // for reveals it. ASSERT_TRUE leaves just this lambda when it fails.
             ASSERT_TRUE(cache.Store("别的歌", clip));
             fs::copy_file(cache.EntryPath("别的歌"), entry, fs::copy_options::overwrite_existing);
         }},
    };
    for (const Damage& damage : damages) {
        // A new folder for each kind of damage, so no case meets the files of another.
        test::TempDir dir;
        ClipCache cache(dir / "clips", 1 << 20);
        ASSERT_TRUE(cache.Store(title, clip));
        const fs::path entry = cache.EntryPath(title);
        damage.apply(entry, cache);
        EXPECT_EQ(cache.Read(title), std::nullopt) << damage.what;
        EXPECT_FALSE(fs::exists(entry)) << damage.what;
        ASSERT_TRUE(cache.Store(title, clip)) << damage.what;
        EXPECT_EQ(cache.Read(title), clip) << damage.what << ": fetched and kept again";
    }
}

TEST(ClipCache, AReportOnlyReadsAndWhatACrashLeftIsClearedAtTheNextStore) {
    test::TempDir dir;
    ClipCache cache(dir / "clips", 1 << 20);
    EXPECT_TRUE(cache.Entries().empty());
    EXPECT_EQ(cache.SizeBytes(), 0u);
    EXPECT_EQ(cache.Read("一杯温茶"), std::nullopt);
    EXPECT_FALSE(fs::exists(dir / "clips")) << "nothing is made before a clip is kept";

    fs::create_directories(dir / "clips");
    // Belongs to another title than the one stored below, so that store cannot remove it simply by
    // reusing the name.
    const fs::path leftover = fs::path(cache.EntryPath("落日电台").string() + ".tmp");
    test::WriteFile(leftover, std::string(50000, 'x'));
    EXPECT_EQ(cache.SizeBytes(), 0u);
    ASSERT_TRUE(cache.Store("一杯温茶", ClipBytes(100, 'e')));
    EXPECT_FALSE(fs::exists(leftover));
}

}  // namespace
