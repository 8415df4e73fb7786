/*
 * Maps each title to a file named by a digest, and checks size, title and digest again on every
 * read. Store builds the header, makes room, writes the entry and stamps its time; Read undoes the
 * format and deletes what fails a check. The folder itself is the only index: Files lists it
 * afresh for eviction, totals and reports, so no state in memory can drift from the disk. Read
 * leaves the modification time alone, so a caller that plays a cached clip has to call MarkPlayed,
 * or eviction treats the clip as old.
 */
#include "platform/storage/ClipCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/crypto/Sha256.h"
#include "platform/json/BoundedJson.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A header is one short JSON line; anything longer is not one of ours.
constexpr std::size_t HEADER_MAX = 4096;
// ENTRY_EXTENSION plus the ".tmp" that AtomicFile::TemporaryPathFor adds; if either changes, this
// must follow or leftovers stay on disk uncounted.
constexpr const char* TEMPORARY_SUFFIX = ".clip.tmp";

// JSON escapes line breaks inside strings, so the newline added at the end is the only one and
// marks where the clip starts. Invalid UTF-8 in a title is replaced, because dump() would throw on
// it by default.
std::string HeaderFor(const std::string& title, std::string_view clip) {
    const nlohmann::json header = {
        {"title", title}, {"bytes", clip.size()}, {"sha256", Sha256::HexDigest(clip)}};
    return header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

struct Header {
    std::string title;
    std::uint64_t bytes = 0;
    std::string sha256;
};

// The header at the start of an entry, and where the clip begins; empty when it does not read.
std::optional<std::pair<Header, std::size_t>> ParseHeader(std::string_view text) {
    // The newline must lie within the first HEADER_MAX bytes, so a large foreign file is not
    // searched to its end.
    const std::size_t end = text.substr(0, HEADER_MAX).find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const nlohmann::json parsed = ParseBoundedJson(text.substr(0, end));
    if (!parsed.is_object()) return std::nullopt;
    const auto title = parsed.find("title");
    const auto bytes = parsed.find("bytes");
    const auto sha = parsed.find("sha256");
    if (title == parsed.end() || !title->is_string() || bytes == parsed.end() ||
        !bytes->is_number_unsigned() || sha == parsed.end() || !sha->is_string())
        return std::nullopt;
    return std::pair{Header{title->get<std::string>(), bytes->get<std::uint64_t>(), sha->get<std::string>()},
                     end + 1};
}

// Returns fewer bytes than the limit when the file is shorter, and none when it can't be opened;
// Read compares the length to notice this.
std::string ReadAtMost(const fs::path& path, std::uint64_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(limit), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// A temporary file ends in ".tmp", so its extension differs and it never counts as an entry.
bool IsEntry(const fs::directory_entry& item) {
    std::error_code ec;
    return item.is_regular_file(ec) && item.path().extension() == ClipCache::ENTRY_EXTENSION;
}

}  // namespace

ClipCache::ClipCache(fs::path folder, std::uint64_t boundBytes)
    : _folder(std::move(folder)), _boundBytes(boundBytes) {}

// Only half of the 64 hex digits are used; the full title in the header settles whether an entry
// is really the one asked for.
fs::path ClipCache::EntryPath(const std::string& title) const {
    // Titles are outside data: the file is named by the title's digest, never by the title.
    return _folder / (Sha256::HexDigest(title).substr(0, 32) + ENTRY_EXTENSION);
}

std::optional<std::string> ClipCache::Read(const std::string& title) {
    if (_boundBytes == 0) return std::nullopt;
    const fs::path path = EntryPath(title);
    std::error_code ec;
    const std::uint64_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    const char* damage = nullptr;
    std::string text;
    // Tested before reading, so memory use stays within the bound whatever the file's size.
    if (size > _boundBytes) {
        damage = "larger than the whole cache";
    } else {
        text = ReadAtMost(path, size);
        const auto header = ParseHeader(text);
        // The order matters: the header is dereferenced only once it is known to exist. For a file
        // of 1100 bytes whose header line takes 100 with its newline, "bytes" must be 1000. The
        // digest, the costliest test, comes last.
        if (text.size() != size || !header)
            damage = "its header does not read";
        else if (header->first.title != title)
            damage = "it holds another title";
        else if (header->first.bytes != size - header->second)
            damage = "it is cut short or too long";
        else if (header->first.sha256 != Sha256::HexDigest(std::string_view(text).substr(header->second)))
            damage = "its bytes do not match their digest";
        else
            return text.substr(header->second);
    }
    spdlog::warn("clip cache: the entry of '{}' is damaged ({}); it is dropped and fetched again", title,
                 damage);
    fs::remove(path, ec);
    return std::nullopt;
}

bool ClipCache::Store(const std::string& title, std::string_view clip) {
    const std::string header = HeaderFor(title, clip);
    const std::uint64_t size = header.size() + clip.size();
    // The header counts too, so a clip of exactly the bound is refused, and with bound 0
    // everything is.
    if (size > _boundBytes) return false;
    if (auto made = DataFolder::EnsurePrivate(_folder); !made) {
        spdlog::warn("clip cache: {}", made.ErrorMessage());
        return false;
    }
    const fs::path path = EntryPath(title);
    // Room is made before writing, so the finished entries don't pass the bound even briefly. If
    // the write then fails, the evicted entries stay gone.
    if (!MakeRoomFor(size, path)) return false;
    std::string contents;
    contents.reserve(size);
    contents.append(header).append(clip);
    if (std::string error = AtomicFile::Write(path, contents); !error.empty()) {
        spdlog::warn("clip cache: cannot keep the clip of '{}': {}", title, error);
        return false;
    }
    MarkPlayed(title);
    spdlog::debug("clip cache: kept '{}' ({} bytes)", title, size);
    return true;
}

void ClipCache::Drop(const std::string& title) {
    std::error_code ec;
    fs::remove(EntryPath(title), ec);
}

void ClipCache::MarkPlayed(const std::string& title) {
    std::error_code ec;
    fs::last_write_time(EntryPath(title), fs::file_time_type::clock::now(), ec);
}

std::vector<ClipCache::File> ClipCache::Files() const {
    std::vector<File> files;
    std::error_code ec;
    // A folder that doesn't exist yet sets ec, which gives an empty list rather than an exception.
    for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsEntry(*it)) continue;
        std::error_code statError;
        const std::uint64_t bytes = it->file_size(statError);
        const fs::file_time_type played = it->last_write_time(statError);
        if (!statError) files.push_back({it->path(), bytes, played});
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
        // Equal times fall back to the path, so the eviction order is the same on every run.
        return a.played != b.played ? a.played < b.played : a.path < b.path;
    });
    return files;
}

// Evicts from the oldest until the new file fits. The entry being replaced is neither counted nor
// evicted, since the rename will overwrite it. With bound 100, 30 bytes to add and entries of 40
// (older) and 50, the total of 120 is too much; removing the 40 leaves 80, and the loop stops.
bool ClipCache::MakeRoomFor(std::uint64_t bytes, const fs::path& replacing) {
    std::error_code ec;
    // What a crash in the middle of a write left behind.
    for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().ends_with(TEMPORARY_SUFFIX)) fs::remove(it->path(), ec);
    }
    std::vector<File> files = Files();
    std::uint64_t total = 0;
    for (const File& file : files)
        if (file.path != replacing) total += file.bytes;
    for (const File& file : files) {
        if (total + bytes <= _boundBytes) break;
        if (file.path == replacing) continue;
        if (!fs::remove(file.path, ec) || ec) {
            spdlog::warn("clip cache: cannot remove {}: {}", file.path.string(), ec.message());
            return false;
        }
        // Only sizes summed above are subtracted, so the unsigned total can't wrap.
        total -= file.bytes;
        spdlog::debug("clip cache: {} made room", file.path.filename().string());
    }
    return total + bytes <= _boundBytes;
}

std::vector<ClipCache::Entry> ClipCache::Entries() const {
    std::vector<File> files = Files();
    std::vector<Entry> entries;
    entries.reserve(files.size());
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        // Reading only the header's maximum keeps a listing cheap; the clip's bytes are not
        // verified here, so a damaged entry can still be listed.
        const auto header = ParseHeader(ReadAtMost(it->path, HEADER_MAX));
        entries.push_back({header ? header->first.title : std::string(), it->bytes,
                           std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                               std::chrono::file_clock::to_sys(it->played))});
    }
    return entries;
}

std::uint64_t ClipCache::SizeBytes() const {
    std::uint64_t total = 0;
    for (const File& file : Files())
        total += file.bytes;
    return total;
}

}  // namespace platform
