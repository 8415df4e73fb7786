/*
 * Checks that EnsurePrivate() creates a missing folder along with its parents, narrows an open
 * folder to its owner, and refuses a path that is a regular file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/storage/DataFolder.h"
#include "platform/support/TempDir.h"

namespace {

unsigned Mode(const std::filesystem::path& p) {
    struct stat info {};
    ::stat(p.c_str(), &info);
    // Drops the file type bits, which st_mode holds beside the permissions.
    return info.st_mode & 0777;
}

TEST(DataFolder, IsCreatedPrivateAndAnOpenOneIsClosed) {
    test::TempDir dir;
    const auto fresh = dir / "a" / "b" / "lyricanto";
    auto made = platform::DataFolder::EnsurePrivate(fresh);
    ASSERT_TRUE(made) << made.ErrorMessage();
    EXPECT_EQ(*made, fresh);
    EXPECT_EQ(Mode(fresh), 0700u);

    const auto open = dir / "open";
    // The mode is then set explicitly, since the one given at creation depends on the umask.
    std::filesystem::create_directory(open);
    ::chmod(open.c_str(), 0755);
    ASSERT_TRUE(platform::DataFolder::EnsurePrivate(open));
    EXPECT_EQ(Mode(open), 0700u);

    test::WriteFile(dir / "file", "x");
    EXPECT_FALSE(platform::DataFolder::EnsurePrivate(dir / "file"));
}

}  // namespace
