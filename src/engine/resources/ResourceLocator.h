#pragma once
// Maps resource paths ("View/Dialogs/TipView", "Sound/right", "Data/GameConfig") to files under
// <assets>/Resources/, and streaming-asset names to files under <assets>/StreamingAssets/.
//
// A resource path is the file's path below Resources/ with '/' separators and without its last
// extension, matched exactly (case-sensitive). The one rule when several files share a path:
// each kind of asset reads only its own extensions and prefers them in the fixed order below;
// a raw-bytes (text) asset reads any file, preferring the text extensions in their order, then
// any other extension in alphabetical order.
//   Template            .json
//   AnimatorController  .controller
//   Sprite              .png  .svg  .jpg  .jpeg
//   Audio               .wav  .ogg  .mp3
//   Text                .txt  .bytes  .json  .csv  .xml  .plist, then the rest
// So "Sound/right.wav" beside "Sound/right.mp3" loads the WAV, and "View/TipView.json" beside a
// "View/TipView.png" is the template for Load<Template> and the picture for Load<Sprite>.
//
// The tree is indexed once at construction (Rescan() reads it again), so a lookup is one hash
// probe and never touches the disk; a path cannot name anything outside the indexed tree.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class ResourceKind { Text, Sprite, Audio, Template, AnimatorController };

class ResourceLocator {
public:
    // `assetsRoot` holds Resources/ and StreamingAssets/; either may be missing (nothing is found).
    explicit ResourceLocator(std::filesystem::path assetsRoot);

    const std::filesystem::path& AssetsRoot() const { return _assetsRoot; }
    std::filesystem::path ResourcesDir() const { return _assetsRoot / "Resources"; }
    std::filesystem::path StreamingAssetsDir() const { return _assetsRoot / "StreamingAssets"; }

    // The file that serves `resourcePath` for `kind`, by the rule above.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath, ResourceKind kind) const;
    // A file below StreamingAssets/ named with its extension ("config/a.txt"); nothing for names
    // that leave the folder ("..", absolute paths) or for missing files.
    std::optional<std::filesystem::path> FindStreamingAsset(std::string_view relativePath) const;

    // Every resource path (without extension) directly inside `folder` ("" = the top), sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // A further Resources/ folder indexed beside the main one: data built from sources lives in
    // the build tree, not among the packaged assets. For a resource path found in several
    // folders, each kind's preference order decides first, then the earlier folder.
    void AddResourcesDir(std::filesystem::path resourcesDir);

    void Rescan();

    // The default assets folder for a program at `executableDir`: <dir>/assets when it has a
    // Resources/ folder, else the first ancestor of <dir> with assets/Resources/ (a build tree
    // inside the source tree). Nothing when neither exists.
    static std::optional<std::filesystem::path> FindDefaultAssetsRoot(
        const std::filesystem::path& executableDir);
    // The same from the running program's own folder.
    static std::optional<std::filesystem::path> FindDefaultAssetsRoot();
    // The built resources for a program at `executableDir`: <dir>/built-assets/Resources, or
    // the same below the first ancestor that has one (the build tree). Nothing when none exists.
    static std::optional<std::filesystem::path> FindBuiltResourcesDir(
        const std::filesystem::path& executableDir);

private:
    std::filesystem::path _assetsRoot;
    std::vector<std::filesystem::path> _extraResourcesDirs;
    // resource path -> every file with that path, any extension.
    std::unordered_map<std::string, std::vector<std::filesystem::path>> _index;
};

}  // namespace engine
