/*
 * Serves preferences from a map in memory and saves changes to an SQLite table in batches. Open
 * sets up the database, prepares the two write statements and loads the rows into _values. Setters
 * and DeleteKey go through Write, which updates _values for reads and records the change in
 * _pending. Commit, reached from Save, FlushFrame and the destructor, turns _pending into one
 * transaction and empties it only on success.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace platform {
namespace {

// Stored type tags; the value column holds an INTEGER, REAL or TEXT to match.
enum StoredType : int { STORED_INT = 0, STORED_FLOAT = 1, STORED_STRING = 2 };

// How long SQLite waits for another connection's lock before giving up; a commit can hold up its
// caller for that time.
constexpr int BUSY_TIMEOUT_MS = 2000;

std::string DbError(sqlite3* db, const char* what) {
    return std::string(what) + ": " + sqlite3_errmsg(db);
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

// The steps depend on each other: the table must exist before statements naming it can be
// prepared, and loading comes last.
Result<std::unique_ptr<SqlitePreferenceStore>> SqlitePreferenceStore::Open(
    const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed. The
        // message is copied first because it belongs to the handle; a null handle has only the
        // code to go by.
        std::string message =
            "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return Error{message};
    }
    // The store owns the handle from here, so the early returns below close it through the
    // destructor.
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db));
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL") ||
        !Exec(db,
              "CREATE TABLE IF NOT EXISTS preferences ("
              "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
        return Error{DbError(db, ("cannot set up " + file.string()).c_str())};
    if (auto prepared = store->Prepare(); !prepared) return Error{prepared.ErrorMessage()};
    if (auto loaded = store->Load(); !loaded) return Error{loaded.ErrorMessage()};
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db) : _db(db) {}

// The order matters: Commit needs the prepared statements, and sqlite3_close refuses to close
// while statements are unfinalized. After a failed Open, nothing is pending and finalizing a null
// statement does nothing.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    Commit();
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close(_db);
}

// The parameter numbers must match the binds in Commit: ?1 is the key in both statements, ?2 the
// type tag and ?3 the value. On a key conflict the upsert replaces type and value together, so the
// tag keeps matching the value.
Result<bool> SqlitePreferenceStore::Prepare() {
    if (sqlite3_prepare_v2(_db,
                           "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &_upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(_db, "DELETE FROM preferences WHERE key = ?1", -1, &_delete, nullptr) != SQLITE_OK)
        return Error{DbError(_db, "cannot prepare the preference statements")};
    return true;
}

// Fills _values directly rather than through Write, so loaded rows do not become pending.
Result<bool> SqlitePreferenceStore::Load() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, type, value FROM preferences", -1, &select, nullptr) !=
        SQLITE_OK)
        return Error{DbError(_db, "cannot read the preferences")};
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count is asked for after the text, as it refers to the converted text; passing
        // it keeps any embedded zero bytes.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case STORED_INT:
                _values.Set(key, static_cast<std::int32_t>(sqlite3_column_int64(select, 2)));
                break;
            case STORED_FLOAT:
                _values.Set(key, static_cast<float>(sqlite3_column_double(select, 2)));
                break;
            case STORED_STRING: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                _values.Set(key, std::string(text ? text : "",
                                             static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
                break;
            }
            default:
                // The row stays in the table, since Commit touches only keys in _pending.
                spdlog::warn("preference {} has an unknown stored type; ignored", key);
                break;
        }
    }
    sqlite3_finalize(select);
    // The loop also ends on an error, so only SQLITE_DONE shows that every row was read. A partial
    // load fails the opening instead of passing as complete.
    if (rc != SQLITE_DONE) return Error{DbError(_db, "cannot read the preferences")};
    return true;
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return _values.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return _values.Has(key);
}

// Keeps one pending entry per key, the latest: setting a key to 1, 2 and 3 within a frame leaves a
// single upsert of 3. The map gets its copy first because the value is then moved into _pending. A
// deletion stays as an empty entry, since the row must still be removed from the table.
void SqlitePreferenceStore::Write(std::string_view key, std::optional<PreferenceValue> value) {
    if (value)
        _values.Set(key, *value);
    else
        _values.Erase(key);
    auto it = _pending.find(key);
    if (it == _pending.end())
        _pending.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, PreferenceValue(value));
}
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, PreferenceValue(value));
}
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, PreferenceValue(std::string(value)));
}
void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

bool SqlitePreferenceStore::Save() {
    return Commit();
}
bool SqlitePreferenceStore::FlushFrame() {
    return Commit();
}

bool SqlitePreferenceStore::Commit() {
    // Makes a frame without writes cost no database work.
    if (_pending.empty()) return true;
    // Takes the write lock at the start, so a busy database shows up here and not midway through
    // the batch. If it fails, the loop is skipped.
    bool ok = Exec(_db, "BEGIN IMMEDIATE");
    for (auto it = _pending.begin(); ok && it != _pending.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* stmt = it->second ? _upsert : _delete;
        // SQLITE_STATIC means SQLite does not copy the text, so the entry in _pending must stay
        // unchanged until the bindings are cleared below.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // The delete statement has only the key parameter.
        if (it->second) {
            const PreferenceValue& value = *it->second;
            if (const auto* i = std::get_if<std::int32_t>(&value)) {
                sqlite3_bind_int(stmt, 2, STORED_INT);
                sqlite3_bind_int64(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(stmt, 2, STORED_FLOAT);
                // Every finite float is exact as a double, so the cast back in Load restores the
                // same value.
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_int(stmt, 2, STORED_STRING);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        // A statement must be reset before it can be bound again for the next entry, and this is
        // done after a failed step too.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok) ok = Exec(_db, "COMMIT");
    if (!ok) {
        // Keep the writes pending: the next flush tries again.
        if (!_failing) spdlog::error("cannot save the preferences: {}", sqlite3_errmsg(_db));
        _failing = true;
        // Autocommit is off only inside a transaction; a failed BEGIN opens none, and some errors
        // make SQLite roll back by itself. The log call comes first because ROLLBACK would replace
        // the error message.
        if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
        return false;
    }
    if (_failing) spdlog::info("preferences saved again");
    _failing = false;
    // Reached only after COMMIT succeeded, so no change is dropped before it is stored.
    _pending.clear();
    return true;
}

}  // namespace platform
