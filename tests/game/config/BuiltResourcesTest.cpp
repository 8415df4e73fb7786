/*
 * Checks how ResourceLocator finds text resources when the build's packed tables sit in a second
 * folder beside the packaged assets. A locator starts from one assets root, gains a folder through
 * AddResourcesDir, and answers Find with the full path of the file it chose. The order of
 * extensions decides before the order of folders does.
 */
#include <gtest/gtest.h>

#include "engine/resources/ResourceLocator.h"
#include "engine/resources/TempAssets.h"
#include "game/config/support/ConfigWorld.h"

namespace {

// The packed tables live in the build tree, beside the packaged assets of the source tree.
TEST(BuiltResources, AProgramInTheBuildTreeFindsTheTablesTheBuildPacked) {
    const auto built =
        engine::ResourceLocator::FindBuiltResourcesDir(std::filesystem::path(LYRICANTO_BINARY_DIR) / "src");
    ASSERT_TRUE(built);
    EXPECT_EQ(*built, ConfigWorld::BuiltResources());

    engine::ResourceLocator locator(ConfigWorld::SourceAssets());
    EXPECT_FALSE(locator.Find("Data/GameConfig", engine::ResourceKind::Text))
        << "not among the packaged assets";
    locator.AddResourcesDir(*built);
    EXPECT_EQ(locator.Find("Data/GameConfig", engine::ResourceKind::Text),
              *built / "Data" / "GameConfig.bytes");
    EXPECT_EQ(locator.Find("Data/Lang", engine::ResourceKind::Text), *built / "Data" / "Lang.bytes");
    EXPECT_TRUE(locator.Find("keyConfig", engine::ResourceKind::Text)) << "the packaged ones are still there";
}

TEST(BuiltResources, ThePackagedFolderWinsForAPathInBoth) {
    testing_media::TempAssets packaged, built;
    packaged.Resource("Data/Table.bytes", "packaged");
    built.Resource("Data/Table.bytes", "built");
    built.Resource("Data/Table.txt", "built text");
    engine::ResourceLocator locator(packaged.Root());
    // The constructor is given an assets root, whereas AddResourcesDir takes the Resources folder
    // itself.
    locator.AddResourcesDir(built.Root() / "Resources");
    // The kind's extension order first (.txt before .bytes), then the earlier folder.
    EXPECT_EQ(locator.Find("Data/Table", engine::ResourceKind::Text),
              built.Root() / "Resources/Data/Table.txt");
    std::filesystem::remove(built.Root() / "Resources/Data/Table.txt");
    // With the .txt gone, both folders hold just the .bytes file; the rescan comes before the
    // lookup because the files have changed.
    locator.Rescan();
    EXPECT_EQ(locator.Find("Data/Table", engine::ResourceKind::Text),
              packaged.Root() / "Resources/Data/Table.bytes");
}

}  // namespace
