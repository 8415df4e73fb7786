/*
 * Gives a test its own folder on disk that lives as long as the object. The constructor makes the
 * two subfolders, the writing methods fill them, creating parent folders on the way, and the
 * destructor deletes the whole tree.
 */
#pragma once
// A throw-away assets folder (Resources/ and StreamingAssets/) that a test fills with files.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace testing_media {

class TempAssets {
public:
    TempAssets() {
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side, and the atomic counter
        // separates instances within one process, even across threads.
        _root = std::filesystem::temp_directory_path() /
                ("lyricanto-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_root / "Resources");
        std::filesystem::create_directories(_root / "StreamingAssets");
    }
    ~TempAssets() {
        std::error_code ec;
        // The error_code overload reports failure through ec instead of throwing, since an
        // exception escaping a destructor would end the process.
        std::filesystem::remove_all(_root, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    // Writes Resources/<relative> (with its extension).
    std::filesystem::path Resource(const std::string& relative, std::string_view content) const {
        return Write(_root / "Resources" / relative, content);
    }
    std::filesystem::path Streaming(const std::string& relative, std::string_view content) const {
        return Write(_root / "StreamingAssets" / relative, content);
    }
    std::filesystem::path CopyResource(const std::string& relative, const std::filesystem::path& from) const {
        const auto target = _root / "Resources" / relative;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(from, target, std::filesystem::copy_options::overwrite_existing);
        return target;
    }

private:
    static std::filesystem::path Write(const std::filesystem::path& path, std::string_view content) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::filesystem::path _root;
};

}  // namespace testing_media
