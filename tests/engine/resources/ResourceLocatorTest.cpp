/*
 * Checks how a resource path without an extension is turned into a file for a given kind of asset.
 * The table-driven tests share one temporary folder that holds competing files of the same name,
 * and each case builds its own locator and compares the file it picks. The remaining tests make
 * their own folders and cover listing, rescanning, streaming assets and the search for the default
 * assets folder. Files must exist before a locator is built or rescanned, because lookups answer
 * from what was scanned then.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/resources/ResourceLocator.h"
#include "engine/resources/TempAssets.h"

namespace {

using namespace engine;
using testing_media::TempAssets;

// One lookup: the path as a caller writes it, the kind asked for, and the file that should win.
struct LookupCase {
    const char* path;
    ResourceKind kind;
    const char* expectedFile;  // below Resources/; "" = nothing
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookupCase; without it a failing case would be printed as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.path << " as kind " << static_cast<int>(c.kind);
}

class ResourceLookup : public ::testing::TestWithParam<LookupCase> {
protected:
    // The files are written once for the whole suite, which works because the cases only read
    // them. Their content is a dummy, since only names and extensions take part in the lookup.
    static void SetUpTestSuite() {
        assets = new TempAssets();
        for (const char* file :
             {"Sound/right.mp3", "Sound/right.wav", "Sound/right.txt", "View/Dialogs/TipView.json",
              "View/Dialogs/TipView.png", "Data/GameConfig.bytes", "Data/Lang.zz", "Data/Lang.aa",
              "bg/bg1a.svg", "bg/bg1a.png", "Anim/Dialog.controller", "Anim/Dialog.json", "keyConfig",
              "Sound/wrong.ogg", "Sound/wrong.mp3"}) {
            assets->Resource(file, "x");
        }
    }
    static void TearDownTestSuite() { delete assets; }
    static TempAssets* assets;
};
// A static member that is not inline needs this definition outside the class, or the program does
// not link.
TempAssets* ResourceLookup::assets = nullptr;

TEST_P(ResourceLookup, PrefersTheKindsOwnExtensionsInTheirFixedOrder) {
    const LookupCase& c = GetParam();
    const ResourceLocator locator(assets->Root());
    const auto found = locator.Find(c.path, c.kind);
    if (std::string(c.expectedFile).empty()) {
        EXPECT_FALSE(found) << *found;
    } else {
        ASSERT_TRUE(found);
        // The whole path is compared, so a file with the right name in the wrong folder would
        // fail.
        EXPECT_EQ(*found, assets->Root() / "Resources" / c.expectedFile);
    }
}

// "Sound/right" exists as mp3, wav and txt: audio takes the wav although the mp3 was created
// first, and text takes the txt. For "Data/Lang" neither extension is preferred, so aa wins over
// zz by the alphabet. The path with ".." leads to a real file on disk and is still not found, and
// "Sound" alone is a folder.
INSTANTIATE_TEST_SUITE_P(
    Rule, ResourceLookup,
    ::testing::Values(LookupCase{"Sound/right", ResourceKind::Audio, "Sound/right.wav"},
                      LookupCase{"Sound/wrong", ResourceKind::Audio, "Sound/wrong.ogg"},
                      LookupCase{"Sound/right", ResourceKind::Text, "Sound/right.txt"},
                      LookupCase{"View/Dialogs/TipView", ResourceKind::Template, "View/Dialogs/TipView.json"},
                      LookupCase{"View/Dialogs/TipView", ResourceKind::Sprite, "View/Dialogs/TipView.png"},
                      LookupCase{"View/Dialogs/TipView", ResourceKind::Text, "View/Dialogs/TipView.json"},
                      LookupCase{"View/Dialogs/TipView", ResourceKind::Audio, ""},
                      LookupCase{"bg/bg1a", ResourceKind::Sprite, "bg/bg1a.png"},
                      LookupCase{"Data/GameConfig", ResourceKind::Text, "Data/GameConfig.bytes"},
                      LookupCase{"Data/Lang", ResourceKind::Text, "Data/Lang.aa"},  // others: alphabetical
                      LookupCase{"keyConfig", ResourceKind::Text, "keyConfig"},
                      LookupCase{"Anim/Dialog", ResourceKind::AnimatorController, "Anim/Dialog.controller"},
                      LookupCase{"Anim/Dialog", ResourceKind::Template, "Anim/Dialog.json"},
                      LookupCase{"sound/right", ResourceKind::Audio, ""},      // case-sensitive
                      LookupCase{"Sound/right.wav", ResourceKind::Audio, ""},  // paths carry no extension
                      LookupCase{"Sound", ResourceKind::Text, ""},
                      LookupCase{"../Resources/Sound/right", ResourceKind::Audio, ""}));

TEST(ResourceLocator, ListsAFolderAndSeesNewFilesAfterARescan) {
    TempAssets assets;
    assets.Resource("Scenes/SampleScene.json", "{}");
    assets.Resource("Scenes/GameLauncher.json", "{}");
    assets.Resource("Scenes/Parts/Deep.json", "{}");
    ResourceLocator locator(assets.Root());
    // The result is sorted, has no extensions and leaves out subfolders: SampleScene was written
    // first but comes second, and Parts/Deep is absent.
    EXPECT_EQ(locator.List("Scenes"),
              (std::vector<std::string>{"Scenes/GameLauncher", "Scenes/SampleScene"}));
    assets.Resource("Scenes/GameScene.json", "{}");
    // The file is already on disk, but the locator still answers from its earlier scan.
    EXPECT_FALSE(locator.Find("Scenes/GameScene", ResourceKind::Template));
    locator.Rescan();
    EXPECT_TRUE(locator.Find("Scenes/GameScene", ResourceKind::Template));
}

TEST(ResourceLocator, StreamingAssetsStayInsideTheirFolder) {
    TempAssets assets;
    assets.Streaming("config/a.txt", "a");
    // This file really exists, so the paths below that climb out of the folder would succeed if
    // they were merely joined to the root.
    assets.Resource("secret.txt", "s");
    ResourceLocator locator(assets.Root());
    EXPECT_TRUE(locator.FindStreamingAsset("config/a.txt"));
    // Besides the escapes, this covers an absolute path, an empty one, a folder and a file that
    // does not exist; each gives no result.
    for (const char* bad : {"../Resources/secret.txt", "/etc/passwd", "config/../../Resources/secret.txt", "",
                            "config/", "config/missing.txt"}) {
        EXPECT_FALSE(locator.FindStreamingAsset(bad)) << bad;
    }
}

TEST(ResourceLocator, TheDefaultAssetsFolderIsFoundFromABuildTreeBelowTheSources) {
    TempAssets sourceTree;  // stands for the checkout: <tree>/assets/Resources, <tree>/build/Debug/src
    std::filesystem::create_directories(sourceTree.Root() / "assets" / "Resources");
    const auto exeDir = sourceTree.Root() / "build" / "Debug" / "src";
    std::filesystem::create_directories(exeDir);
    // The program's folder is three levels below the tree's root, so the search has to climb
    // through its parents to reach assets.
    auto found = ResourceLocator::FindDefaultAssetsRoot(exeDir);
    ASSERT_TRUE(found);
    // Both sides are made canonical because the temporary folder may itself be reached through a
    // symbolic link.
    EXPECT_EQ(std::filesystem::weakly_canonical(*found),
              std::filesystem::weakly_canonical(sourceTree.Root() / "assets"));
    // An installed layout with assets beside the program wins.
    std::filesystem::create_directories(exeDir / "assets" / "Resources");
    // The checkout's folder is still there, so this shows that the nearer one is taken first.
    EXPECT_EQ(*ResourceLocator::FindDefaultAssetsRoot(exeDir),
              std::filesystem::weakly_canonical(exeDir) / "assets");
}

}  // namespace
