#pragma once
// The preference store on SQLite (WAL, synchronous=NORMAL) in the data folder. Reads come from an
// in-memory map; a frame's writes are batched and committed in one transaction by FlushFrame() at
// the end of the frame, so they survive a crash of the process from then on, and a crash never
// leaves a half-written value.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/Result.h"
#include "platform/storage/PreferenceMap.h"
#include "platform/storage/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePreferenceStore final : public IPreferenceStore {
public:
    static constexpr const char* FILE_NAME = "preferences.db";

    // Opens (or creates, 0600) the database file and loads every value. A damaged file ("not a
    // database", "malformed") is moved aside under a time-stamped name and a fresh one is made.
    // Saves never wait for another process's lock: while it is held, changes stay pending.
    static Result<std::unique_ptr<SqlitePreferenceStore>> Open(const std::filesystem::path& file);
    // Reads the values and changes nothing on the device: a missing file reads as empty, a
    // damaged one is an error. Writes stay in memory.
    static Result<std::unique_ptr<SqlitePreferenceStore>> OpenReadOnly(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;  // flushes what is still pending
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool Save() override;
    bool FlushFrame() override;
    const PreferenceMap& Values() const override { return _values; }
    bool CanSave() const override { return !_readOnly; }
    // Where a damaged database found at open was moved to; empty if none.
    const std::filesystem::path& SetAsidePath() const { return _setAsidePath; }

    std::size_t PendingWrites() const { return _pending.size(); }

private:
    explicit SqlitePreferenceStore(sqlite3* db);
    // `failure` receives SQLite's extended error code when the result is an error; a `uri`, when
    // given, is opened in place of the file's name.
    static Result<std::unique_ptr<SqlitePreferenceStore>> OpenAs(const std::filesystem::path& file, int flags,
                                                                 int& failure, const std::string& uri = {});
    Result<bool> Load();
    Result<bool> Prepare();
    bool Commit();
    void Write(std::string_view key, std::optional<PreferenceValue> value);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    PreferenceMap _values;
    // Written since the last commit; an empty value is a deletion.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> _pending;
    std::filesystem::path _setAsidePath;
    bool _readOnly = false;      // the device refuses writes (or this is a read-only look)
    bool _readOnlyLook = false;  // opened by OpenReadOnly
    bool _failing = false;       // the last commit failed (logged once until one succeeds)
};

}  // namespace platform
