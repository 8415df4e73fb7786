#pragma once
// Song clips kept in the data folder, so that a title heard before plays again without a
// download. One file per title in the folder "clips": a header line (JSON: the title, the
// clip's size and its SHA-256) and then the clip's bytes as the store served them.
//
// - Only clips that downloaded and decoded whole are stored (the caller decides that).
// - The files together never pass the bound: before a clip is written, the least recently played
//   entries go until it fits; a clip larger than the whole bound is not kept. Bound 0 = no cache.
// - Each file is written atomically (AtomicFile), so a crash leaves the old entry or none.
// - An entry whose header or bytes do not check out is deleted when read; the caller fetches the
//   clip again. A decode failure of cached bytes is reported back through Drop.
// - "Played" is the file's modification time, set when the clip is stored and each time it plays.
//
// Nothing is created until the first clip is stored, so a report of the folder only reads.
// Main thread only.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ClipCache {
public:
    static constexpr const char* FOLDER_NAME = "clips";
    static constexpr const char* ENTRY_EXTENSION = ".clip";

    ClipCache(std::filesystem::path folder, std::uint64_t boundBytes);

    // The bytes of the title's clip; empty when there is none or it was damaged (then deleted).
    std::optional<std::string> Read(const std::string& title);
    // Keeps the clip, evicting least recently played entries first. False when it was not kept.
    bool Store(const std::string& title, std::string_view clip);
    // Deletes the title's entry (its bytes did not decode).
    void Drop(const std::string& title);
    // Makes the title's entry the most recently played one; nothing when it has none.
    void MarkPlayed(const std::string& title);

    struct Entry {
        std::string title;    // empty when the header cannot be read
        std::uint64_t bytes;  // the file's size, header included
        std::chrono::system_clock::time_point lastPlayed;
    };
    // Every entry, most recently played first.
    std::vector<Entry> Entries() const;
    std::uint64_t SizeBytes() const;  // all entries' files together
    std::uint64_t BoundBytes() const { return _boundBytes; }
    const std::filesystem::path& Folder() const { return _folder; }

    std::filesystem::path EntryPath(const std::string& title) const;

private:
    struct File {
        std::filesystem::path path;
        std::uint64_t bytes;
        std::filesystem::file_time_type played;
    };
    std::vector<File> Files() const;  // oldest played first
    bool MakeRoomFor(std::uint64_t bytes, const std::filesystem::path& replacing);

    std::filesystem::path _folder;
    std::uint64_t _boundBytes;
};

}  // namespace platform
