/*
 * Maps resource paths without extension to files on disk. Rescan walks the main Resources folder
 * and the added ones and builds the index that Find and List read, so files created later stay
 * unseen until the next Rescan. Find picks among files of the same path by the kind's extension
 * order. Streaming assets bypass the index and are checked on disk at each call. The static
 * functions search upwards from the executable for the folders to start with.
 */
#include "engine/resources/ResourceLocator.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The order is the priority: a ".png" wins over a ".svg" of the same path. The arrays are static
// because the returned span only points at them.
std::span<const std::string_view> PreferredExtensions(ResourceKind kind) {
    static constexpr std::array<std::string_view, 1> TEMPLATE{".json"};
    static constexpr std::array<std::string_view, 1> CONTROLLER{".controller"};
    static constexpr std::array<std::string_view, 4> SPRITE{".png", ".svg", ".jpg", ".jpeg"};
    static constexpr std::array<std::string_view, 3> AUDIO{".wav", ".ogg", ".mp3"};
    static constexpr std::array<std::string_view, 6> TEXT{".txt", ".bytes", ".json",
                                                          ".csv", ".xml",   ".plist"};
    switch (kind) {
        case ResourceKind::Template:
            return TEMPLATE;
        case ResourceKind::AnimatorController:
            return CONTROLLER;
        case ResourceKind::Sprite:
            return SPRITE;
        case ResourceKind::Audio:
            return AUDIO;
        case ResourceKind::Text:
            return TEXT;
    }
    return {};
}

// A relative path that stays inside its folder: no empty, "." or ".." segments, not absolute.
bool IsContainedRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // The "<=" matters for a trailing slash: "a/" leaves start at 2, equal to the size, and one
    // more pass finds the empty segment and refuses the path.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

ResourceLocator::ResourceLocator(fs::path assetsRoot) : _assetsRoot(std::move(assetsRoot)) {
    Rescan();
}

// Rebuilds the whole index. Folders added later come after earlier ones, so among files with the
// same name the earlier folder's file is found first.
void ResourceLocator::AddResourcesDir(fs::path resourcesDir) {
    _extraResourcesDirs.push_back(std::move(resourcesDir));
    Rescan();
}

// A folder that does not exist is skipped, and an error while walking ends only that folder's
// walk.
void ResourceLocator::Rescan() {
    _index.clear();
    std::vector<fs::path> roots{ResourcesDir()};
    roots.insert(roots.end(), _extraResourcesDirs.begin(), _extraResourcesDirs.end());
    for (const fs::path& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // Computed from the path text without resolving links, so a file in a linked folder is
            // filed under the link's name.
            fs::path relative = it->path().lexically_relative(root);
            // "ui/Button.png" gets the key "ui/Button", and "ui/Button.svg" joins it there.
            // generic_string makes the separator "/" on every platform.
            std::string key = relative.parent_path().empty()
                                  ? relative.stem().string()
                                  : (relative.parent_path() / relative.stem()).generic_string();
            _index[std::move(key)].push_back(it->path());
        }
    }
    // Directory order is arbitrary; sorting by file name makes "any other extension"
    // alphabetical, and the stable sort keeps the earlier folder first among equal names.
    for (auto& [key, files] : _index) {
        std::stable_sort(files.begin(), files.end(),
                         [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    }
}

// The path must be given without extension, as the keys have none. Extensions are compared
// exactly, so ".PNG" does not match ".png".
std::optional<fs::path> ResourceLocator::Find(std::string_view resourcePath, ResourceKind kind) const {
    const auto found = _index.find(std::string(resourcePath));
    if (found == _index.end()) return std::nullopt;
    const auto& files = found->second;
    // Extension is the outer loop, so it outranks the folder: a ".png" in an added folder beats a
    // ".svg" in the main one.
    for (std::string_view extension : PreferredExtensions(kind)) {
        for (const fs::path& file : files) {
            if (file.extension() == extension) return file;
        }
    }
    // Text accepts any file as a last resort: if "notes.md" is the only "notes", it is returned.
    if (kind == ResourceKind::Text && !files.empty()) return files.front();
    return std::nullopt;
}

// Unlike Find, this takes the file name with its extension. The path is checked as text before the
// disk is touched.
std::optional<fs::path> ResourceLocator::FindStreamingAsset(std::string_view relativePath) const {
    if (!IsContainedRelativePath(relativePath)) return std::nullopt;
    fs::path file = StreamingAssetsDir() / fs::path(std::string(relativePath));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

// Returns full keys, ready for Find, of the entries directly in the folder. For "ui" the prefix is
// "ui/": "ui/Button" is listed, "ui/icons/Ok" is dropped for its further slash, and "uikit/Ok"
// does not match. An empty folder lists the top level. The set gives sorted names.
std::vector<std::string> ResourceLocator::List(std::string_view folder) const {
    std::set<std::string> names;
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (const auto& [key, files] : _index) {
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        if (key.find('/', prefix.size()) != std::string::npos) continue;
        names.insert(key);
    }
    return {names.begin(), names.end()};
}

// Tries the executable's folder, then each parent, and the nearest match wins: from
// /game/build/bin it tries /game/build/bin/assets, /game/build/assets, /game/assets and /assets.
// The result is the "assets" folder, although the test asks for "Resources" inside it.
std::optional<fs::path> ResourceLocator::FindDefaultAssetsRoot(const fs::path& executableDir) {
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(executableDir, ec);
    // If the path cannot be resolved, the search goes on with the path as given.
    if (ec) dir = executableDir;
    if (fs::is_directory(dir / "assets" / "Resources", ec)) return dir / "assets";
    for (fs::path parent = dir.parent_path(); !parent.empty(); parent = parent.parent_path()) {
        if (fs::is_directory(parent / "assets" / "Resources", ec)) return parent / "assets";
        // The root's parent is the root itself, so without this the loop would never end.
        if (parent == parent.root_path()) break;
    }
    return std::nullopt;
}

std::optional<fs::path> ResourceLocator::FindDefaultAssetsRoot() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    const fs::path dir(base);
    // SDL hands over ownership of the string; it is freed once the path has its copy.
    SDL_free(base);
    return FindDefaultAssetsRoot(dir);
}

// Climbs in the same way, but returns the Resources folder itself, the form in which
// AddResourcesDir takes a folder.
std::optional<fs::path> ResourceLocator::FindBuiltResourcesDir(const fs::path& executableDir) {
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(executableDir, ec);
    if (ec) dir = executableDir;
    for (fs::path at = dir; !at.empty(); at = at.parent_path()) {
        const fs::path built = at / "built-assets" / "Resources";
        if (fs::is_directory(built, ec)) return built;
        if (at == at.root_path()) break;
    }
    return std::nullopt;
}

}  // namespace engine
