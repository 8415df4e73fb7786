/*
 * Resolves a request target to a file in the song folder, or to an error status. Find strips the
 * base path and query, decodes the name, rejects separators and dot names, and then checks the
 * real location on disk. The answer starts as 404 and becomes 200 only after every check has
 * passed.
 */
#include "devserver/SongStore.h"

#include <system_error>

namespace devserver {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string ContentTypeOf(std::string_view name) {
    // The comparison is case-sensitive, so a name ending in ".MP3" gets the generic type.
    if (EndsWith(name, ".mp3")) return "audio/mpeg";
    if (EndsWith(name, ".csv")) return "text/csv; charset=utf-8";
    return "application/octet-stream";
}

// Inside the folder, also after symbolic links are followed.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    const auto realFolder = std::filesystem::canonical(folder, error);
    if (error) return false;
    const auto realFile = std::filesystem::canonical(file, error);
    if (error) return false;
    // The parent must be the folder itself, so a link to a file in a subfolder is refused too. Any
    // error while resolving counts as outside.
    return realFile.parent_path() == realFolder;
}

}  // namespace

std::optional<std::string> SongStore::PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must exist: in "a%4" the sign is at 1 and 1 + 2 reaches the size 3, so
            // the text is malformed. "%41" passes and gives 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (c == '\0') return std::nullopt;
        out += c;
    }
    return out;
}

SongStore::Answer SongStore::Find(std::string_view target) const {
    Answer answer;
    // The target must have passed Serves: substr throws if it is shorter than the base path.
    std::string_view raw = target.substr(BASE_PATH.size());
    // The query is cut before decoding, so an encoded "%3F" stays part of the file name.
    raw = raw.substr(0, raw.find('?'));
    const auto name = PercentDecode(raw);
    if (!name) {
        answer.status = 400;
        answer.name = std::string(raw);
        return answer;
    }
    answer.name = *name;
    // Checked on the decoded name, so "%2F" is caught just like a literal slash.
    if (name->find('/') != std::string::npos || name->find('\\') != std::string::npos || *name == "." ||
        *name == "..") {
        answer.status = 403;
        return answer;
    }
    if (name->empty()) return answer;  // the folder itself is no file: 404

    const auto file = _folder / *name;
    std::error_code error;
    // A missing file has to end here as 404, because IsInside cannot resolve it and would make it
    // a 403.
    if (!std::filesystem::is_regular_file(file, error)) return answer;
    if (!IsInside(_folder, file)) {
        answer.status = 403;
        return answer;
    }
    answer.status = 200;
    answer.file = file;
    answer.contentType = ContentTypeOf(*name);
    return answer;
}

}  // namespace devserver
