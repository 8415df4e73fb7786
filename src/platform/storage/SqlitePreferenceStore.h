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

    // Opens (or creates) the database file and loads every value.
    static Result<std::unique_ptr<SqlitePreferenceStore>> Open(const std::filesystem::path& file);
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

    std::size_t PendingWrites() const { return _pending.size(); }

private:
    explicit SqlitePreferenceStore(sqlite3* db);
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
    bool _failing = false;  // the last commit failed (logged once until one succeeds)
};

}  // namespace platform
