// Where the program looks for its assets: the installed layout, beside the program, the folders
// the build recorded, then up the tree.
#include "app/AssetFolders.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// SetUp makes the program's folder and both recorded folders, but neither the share tree nor
// copies beside the program, so each test adds just the candidates it expects to win.
class AssetFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two simultaneous runs apart. Tests within one process share this
        // path, so it is cleared before and after each of them.
        _root = fs::temp_directory_path() / ("lyricanto-asset-folders-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(Bin());
        fs::create_directories(Recorded().assetsRoot / "Resources");
        fs::create_directories(Recorded().builtResources);
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path Bin() const { return _root / "prefix" / "bin"; }
    fs::path Share() const { return _root / "prefix" / "share" / "lyricanto"; }
    app::RecordedFolders Recorded() const {
        return {_root / "source" / "assets", _root / "build" / "built-assets" / "Resources"};
    }

    fs::path _root;
};

TEST_F(AssetFoldersTest, AnInstalledTreeUsesItsOwnCopiesBeforeTheBuildsFolders) {
    fs::create_directories(Share() / "assets" / "Resources");
    fs::create_directories(Share() / "built-assets" / "Resources");
    // The two lookups answer at different depths: the assets root is the folder that holds
    // Resources, while the built result is the Resources folder itself.
    EXPECT_EQ(app::FindAssetsRoot(Bin(), Recorded()), Share() / "assets");
    EXPECT_EQ(app::FindBuiltResources(Bin(), Recorded()), Share() / "built-assets" / "Resources");
}

TEST_F(AssetFoldersTest, AProgramAnywhereElseUsesTheFoldersItsBuildRecorded) {
    EXPECT_EQ(app::FindAssetsRoot(Bin(), Recorded()), Recorded().assetsRoot);
    EXPECT_EQ(app::FindBuiltResources(Bin(), Recorded()), Recorded().builtResources);
    // Folders the build recorded that are gone since count for nothing.
    fs::remove_all(_root / "source");
    // With both recorded trees gone and nothing installed or beside the program, no candidate is
    // left in the test's tree, and the result has to be empty rather than a path that does not
    // exist.
    fs::remove_all(_root / "build");
    EXPECT_FALSE(app::FindAssetsRoot(Bin(), Recorded()));
    EXPECT_FALSE(app::FindBuiltResources(Bin(), Recorded()));
}

TEST_F(AssetFoldersTest, FoldersBesideTheProgramComeBeforeTheRecordedOnes) {
    fs::create_directories(Bin() / "assets" / "Resources");
    fs::create_directories(Bin() / "built-assets" / "Resources");
    EXPECT_EQ(app::FindAssetsRoot(Bin(), Recorded()), Bin() / "assets");
    EXPECT_EQ(app::FindBuiltResources(Bin(), Recorded()), Bin() / "built-assets" / "Resources");
}

}  // namespace
