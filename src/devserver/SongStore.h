#pragma once
// The song file store: plain files of one folder ("musicname.csv", "top50.csv", "<title>.mp3")
// under the base path "/songs/". The rest of the request path is percent-decoded once and must
// name a file directly in the folder: no "/", no "..", nothing that leads outside it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class SongStore {
public:
    static constexpr std::string_view BASE_PATH = "/songs/";

    struct Answer {
        int status = 404;            // 200, 400 (bad encoding), 403 (outside the folder), 404
        std::string name;            // the decoded file name, for the log
        std::filesystem::path file;  // with status 200
        std::string contentType;
    };

    explicit SongStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    static bool Serves(std::string_view target) { return target.substr(0, BASE_PATH.size()) == BASE_PATH; }
    // target: the raw request target, "/songs/..." with any query.
    Answer Find(std::string_view target) const;

    // "%XX" sequences become bytes; none for a malformed sequence or a NUL byte. "+" stays "+":
    // it means a blank only in query strings.
    static std::optional<std::string> PercentDecode(std::string_view text);

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

}  // namespace devserver
