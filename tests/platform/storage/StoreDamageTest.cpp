// What the stores do with a second process, a damaged or read-only database and file modes.
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/storage/DataFolder.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/support/LogCapture.h"
#include "platform/support/TempDir.h"

namespace {

using platform::SqlitePreferenceStore;

// Masks off the file type, so a regular file with st_mode 0100600 gives 0600. The struct starts
// zeroed, so a path that stat cannot find gives 0 and matches no expected mode.
unsigned Mode(const std::filesystem::path& p) {
    struct stat info {};
    ::stat(p.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempDir dir;
    // Starts as true so that the false expected below proves Acquire wrote it.
    bool elsewhere = true;
    auto first = platform::DataFolderLock::Acquire(dir.Path(), &elsewhere);
    ASSERT_TRUE(first) << first.ErrorMessage();
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(Mode(dir / platform::DataFolderLock::FILE_NAME), 0600u);

    auto second = platform::DataFolderLock::Acquire(dir.Path(), &elsewhere);
    EXPECT_FALSE(second);
    EXPECT_TRUE(elsewhere);
    EXPECT_NE(second.ErrorMessage().find("already running"), std::string::npos) << second.ErrorMessage();

    { auto released = std::move(first.Value()); }
    // The inner block moved the lock into a local that died at its closing brace. That ends the
    // hold although `first` is still in scope.
    EXPECT_TRUE(platform::DataFolderLock::Acquire(dir.Path(), &elsewhere));
}

TEST(SqlitePreferenceStore, ADamagedDatabaseIsKeptAsideAndAFreshOneStarts) {
    // 400 values of 200 bytes make about 80,000 bytes, so the database has many pages behind its
    // header to damage. The store is closed when the lambda returns, before the damage is done.
    const auto realDatabase = [](const std::filesystem::path& file) {
        auto store = SqlitePreferenceStore::Open(file);
        for (int i = 0; i < 400; ++i)
            (*store)->SetString("key" + std::to_string(i), std::string(200, 'x'));
        (*store)->Save();
    };
    struct Case {
        const char* name;
        // A plain function pointer, so the damage lambdas must not capture anything.
        void (*damage)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"not a database",
         [](const std::filesystem::path& f) { test::WriteFile(f, std::string(8192, 'z')); }},
        {"malformed",
         [](const std::filesystem::path& f) {
             // Keep the header, overwrite the pages behind it.
             std::string bytes = test::ReadFile(f);
             // The SQLite header fills bytes 0 to 99. Changing bytes 100, 107, 114 and so on
             // leaves a file that still identifies itself as a database but has broken pages,
             // unlike the first case, where the header is gone too.
             for (std::size_t i = 100; i < bytes.size(); i += 7)
                 bytes[i] = static_cast<char>(0xA5);
             test::WriteFile(f, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const auto file = dir / "preferences.db";
        realDatabase(file);
        c.damage(file);
        // Taken before the reopening, which puts a fresh database at this path.
        const std::string damaged = test::ReadFile(file);

        test::LogCapture log;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(store) << store.ErrorMessage();
        const auto aside = (*store)->SetAsidePath();
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(aside.filename().string().starts_with("preferences.db.unreadable-")) << aside;
        EXPECT_EQ(test::ReadFile(aside), damaged) << "the damaged file is kept byte for byte";
        EXPECT_NE(log.Text().find("damaged"), std::string::npos) << log.Text();
        EXPECT_FALSE((*store)->HasKey("key1"));
        (*store)->SetInt("after", 1);
        EXPECT_TRUE((*store)->Save());

        EXPECT_FALSE(SqlitePreferenceStore::OpenReadOnly(aside)) << "a read-only look reports the damage";
    }
}

TEST(SqlitePreferenceStore, ABusyDatabaseDoesNotHoldUpTheFrameAndLosesNothing) {
    test::TempDir dir;
    const auto file = dir / "preferences.db";
    auto store = std::move(SqlitePreferenceStore::Open(file).Value());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for its first statement and
    // leave the store free to write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("rightMusicNumber", 5);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store->FlushFrame());
    EXPECT_FALSE(store->Save());
    // It used to wait two seconds on each call for the other writer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // Two failed attempts neither drop the write nor queue it twice, and reads still see the
    // pending value.
    EXPECT_EQ(store->PendingWrites(), 1u);
    EXPECT_EQ(store->GetInt("rightMusicNumber"), 5);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->FlushFrame());
    // Closes the store first, so the 5 read next comes from the file and not from this store's
    // memory.
    store.reset();
    EXPECT_EQ((*SqlitePreferenceStore::OpenReadOnly(file))->GetInt("rightMusicNumber"), 5);
}

TEST(SqlitePreferenceStore, TheDatabaseAndItsJournalFilesArePrivate) {
    test::TempDir dir;
    const auto file = dir / "preferences.db";
    // SQLite accepts an empty file as a new database, so Open meets an existing file whose mode it
    // has to tighten.
    test::WriteFile(file, "");
    ::chmod(file.c_str(), 0644);  // as an older run left it
    auto store = std::move(SqlitePreferenceStore::Open(file).Value());
    store->SetInt("a", 1);
    ASSERT_TRUE(store->FlushFrame());
    // Checked while the store is open, because SQLite normally deletes the -wal and -shm files
    // when the last connection closes.
    for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
        ASSERT_TRUE(std::filesystem::exists(dir / name)) << name;
        EXPECT_EQ(Mode(dir / name), 0600u) << name;
    }
}

TEST(SqlitePreferenceStore, AReadOnlyLookCreatesNothing) {
    test::TempDir dir;
    auto store = SqlitePreferenceStore::OpenReadOnly(dir / "preferences.db");
    ASSERT_TRUE(store);
    EXPECT_TRUE((*store)->Values().Entries().empty());
    (*store)->SetInt("a", 1);
    // The store opens without a file and takes the value, but reports that it cannot be saved.
    EXPECT_FALSE((*store)->Save());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// A database the device will not let us write: permissions for a normal user; for root (who
// ignores them) a read-only mount in a private mount namespace of a child process.
TEST(SqlitePreferenceStore, AReadOnlyDatabaseSaysItCannotSave) {
    test::TempDir dir;
    const auto folder = dir / "data";
    std::filesystem::create_directory(folder);
    const auto file = folder / "preferences.db";
    {
        // The scope closes the store before the fork, since an SQLite connection must not be
        // carried into a child process. Closing is also what writes the 7, as nothing here calls
        // Save.
        auto made = std::move(SqlitePreferenceStore::Open(file).Value());
        made->SetInt("gold", 7);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // For root, making the mounts private keeps the changes from spreading to the parent's
        // namespace, and binding the folder onto itself makes it a mount point that can turn
        // read-only alone. Status 77 reports that a step was refused. The child leaves through
        // _exit, so it never runs the TempDir destructor and deletes the parent's folder.
        if (::geteuid() == 0) {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                ::_exit(77);
        } else {
            ::chmod(file.c_str(), 0400);
            ::chmod(folder.c_str(), 0500);
        }
        auto store = SqlitePreferenceStore::Open(file);
        if (!store) std::fprintf(stderr, "open: %s\n", store.ErrorMessage().c_str());
        const bool right = store && !(*store)->CanSave() && (*store)->GetInt("gold") == 7;
        ::_exit(right ? 0 : 1);
    }
    // The folder gets its write permission back before the first check that can return, or a
    // normal user's TempDir could not delete the database inside.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.c_str(), 0700);
    // The exit status only means something after a normal exit, so a child killed by a signal
    // fails here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
