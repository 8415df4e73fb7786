#pragma once
// Where the program finds its packaged assets (assets/: Resources/ and StreamingAssets/) and the
// resources the build makes from data/ (built-assets/Resources/), without any option:
//   1. the installed layout: <program folder>/../share/lyricanto/{assets,built-assets}
//   2. assets/ and built-assets/ beside the program
//   3. the folders the build recorded when it compiled the program (the source tree's assets/
//      and the build tree's built-assets/), so a build folder anywhere works
//   4. a search upward from the program's folder (a copy of the trees beside each other)
#include <filesystem>
#include <optional>

namespace app {

struct RecordedFolders {
    std::filesystem::path assetsRoot;      // holds Resources/
    std::filesystem::path builtResources;  // a Resources/ folder
    // The folders compiled into this program.
    static RecordedFolders OfThisBuild();
};

std::optional<std::filesystem::path> FindAssetsRoot(
    const std::filesystem::path& programFolder,
    const RecordedFolders& recorded = RecordedFolders::OfThisBuild());
std::optional<std::filesystem::path> FindBuiltResources(
    const std::filesystem::path& programFolder,
    const RecordedFolders& recorded = RecordedFolders::OfThisBuild());

}  // namespace app
