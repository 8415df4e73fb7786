#pragma once
// The save-file store "prefsData.txt": one JSON object, a member per key, held in memory and
// written whole to the file on every change, atomically, so a crash leaves the old or the new
// file and never a torn one. A file that cannot be read is moved aside under a name with the
// time and reported; the store then starts empty. Saved data is never silently overwritten:
// when the broken file cannot be moved aside, the store keeps its values in memory only.
//
// Values are JSON: bool, int (32-bit), unsigned (32-bit), 64-bit ints, strings, and records as
// JSON values (see FindJson / SetJson; the game's typed record access sits on top of these).
// Reading a key with a getter of another type gives that getter's default.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

class SaveFileStore {
public:
    static constexpr const char* FILE_NAME = "prefsData.txt";

    // Reads the file (creating it empty when missing). Never fails: see above.
    static std::unique_ptr<SaveFileStore> Open(const std::filesystem::path& file);
    // Reads the file and changes nothing on the device: a missing file reads as empty, a damaged
    // one is left in place and described by Problem(); writes stay in memory.
    static std::unique_ptr<SaveFileStore> OpenReadOnly(const std::filesystem::path& file);
    // A store that never touches the device.
    static std::unique_ptr<SaveFileStore> InMemory();
    ~SaveFileStore();
    SaveFileStore(const SaveFileStore&) = delete;
    SaveFileStore& operator=(const SaveFileStore&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Where an unreadable file found at open was moved to; empty if none.
    const std::filesystem::path& SetAsidePath() const { return _setAsidePath; }
    // Why the file found at open could not be read; empty if it could (or there was none).
    const std::string& Problem() const { return _problem; }
    // False when the store cannot write its file (in memory, or a broken file stayed in place).
    bool Persistent() const { return !_path.empty() && !_writeBlocked; }

    bool HasKey(std::string_view key) const;

    bool GetBool(std::string_view key, bool defaultValue) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    std::uint32_t GetUint(std::string_view key, std::uint32_t defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The stored JSON value, or null when the key is absent.
    const nlohmann::json* FindJson(std::string_view key) const;
    // The whole stored object (for --print-saved-data and dumps).
    const nlohmann::json& Root() const { return *_root; }

    // Each setter updates the value and rewrites the file. The result is false when the file
    // could not be written (the value is kept in memory and goes out with the next write).
    bool SetBool(std::string_view key, bool value);
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetUint(std::string_view key, std::uint32_t value);
    bool SetLong(std::string_view key, std::int64_t value);
    bool SetString(std::string_view key, std::string_view value);
    bool SetJson(std::string_view key, const nlohmann::json& value);

    // Rewrites the file now.
    bool ManualySave();

    // Keeps the stored value of `key` in a file of its own beside the save file, before a caller
    // that cannot use it (`problem`) replaces it: "prefsData.txt.<key>.unreadable-<time>" holding
    // {"<key>": value}, and an error log line names it. When that copy cannot be written the file
    // is no longer written this run (the old text stays in it) and the result is false. A store
    // in memory, or a key without a value, has nothing to keep.
    bool SetAsideValue(std::string_view key, const std::string& problem);
    // Where SetAsideValue put the last value it kept; empty if none.
    const std::filesystem::path& SetAsideValuePath() const { return _setAsideValuePath; }

private:
    SaveFileStore();
    void Load();
    void SetAside(const std::string& problem);
    bool WriteFile();

    std::filesystem::path _path;
    std::filesystem::path _setAsidePath;
    std::filesystem::path _setAsideValuePath;
    std::unique_ptr<nlohmann::json> _root;  // always an object
    std::string _problem;
    bool _readOnly = false;
    bool _writeBlocked = false;
    bool _failing = false;  // the last write failed (logged once until one succeeds)
};

}  // namespace platform
