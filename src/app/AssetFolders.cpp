/*
 * Picks the asset folders by testing candidates on disk in a fixed order and returning the first
 * that exists, so an installed copy wins over recorded build folders. Both finders end in the
 * resource locator's own search. An assets root counts only if it holds Resources, while the built
 * path is itself that folder.
 */
#include "app/AssetFolders.h"

#include "engine/resources/ResourceLocator.h"

// The build defines both for this file only (src/CMakeLists.txt).
#ifndef LYRICANTO_RECORDED_ASSETS_DIR
#define LYRICANTO_RECORDED_ASSETS_DIR ""
#endif
#ifndef LYRICANTO_RECORDED_BUILT_RESOURCES_DIR
#define LYRICANTO_RECORDED_BUILT_RESOURCES_DIR ""
#endif

namespace app {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// A program in /opt/x/bin gives /opt/x/share/lyricanto. The path is made canonical first because
// parent_path works on the text alone: "." would have an empty parent.
fs::path InstalledShare(const fs::path& programFolder) {
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(programFolder, ec);
    // On an error the call returns an empty path, so the folder is used as given.
    if (ec) dir = programFolder;
    return dir.parent_path() / "share" / "lyricanto";
}

}  // namespace

RecordedFolders RecordedFolders::OfThisBuild() {
    return {LYRICANTO_RECORDED_ASSETS_DIR, LYRICANTO_RECORDED_BUILT_RESOURCES_DIR};
}

std::optional<fs::path> FindAssetsRoot(const fs::path& programFolder, const RecordedFolders& recorded) {
    if (const fs::path installed = InstalledShare(programFolder) / "assets";
        IsFolder(installed / "Resources"))
        return installed;
    if (IsFolder(programFolder / "assets" / "Resources")) return programFolder / "assets";
    if (IsFolder(recorded.assetsRoot / "Resources")) return recorded.assetsRoot;
    return engine::ResourceLocator::FindDefaultAssetsRoot(programFolder);
}

std::optional<fs::path> FindBuiltResources(const fs::path& programFolder, const RecordedFolders& recorded) {
    if (const fs::path installed = InstalledShare(programFolder) / "built-assets" / "Resources";
        IsFolder(installed))
        return installed;
    if (const fs::path beside = programFolder / "built-assets" / "Resources"; IsFolder(beside)) return beside;
    if (IsFolder(recorded.builtResources)) return recorded.builtResources;
    return engine::ResourceLocator::FindBuiltResourcesDir(programFolder);
}

}  // namespace app
