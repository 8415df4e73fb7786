/*
 * Serves preferences from a map that is filled from an SQLite table once, at open. Setters and
 * deletes go through Write, which changes the map at once and queues the change in _pending;
 * Commit later sends the queue to the database in one transaction, from Save, FlushFrame or the
 * destructor. Both ways of opening go through OpenAs, and Open adds the fallbacks for a file that
 * cannot be written or is damaged. Without prepared statements a store keeps its writes in memory.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/storage/AsideName.h"

namespace platform {
namespace {

// Stored type tags; the value column holds an INTEGER, REAL or TEXT to match.
enum StoredType : int { STORED_INT = 0, STORED_FLOAT = 1, STORED_STRING = 2 };

// Opening and the last save at exit may wait this long for another process's lock; saves during
// play never wait (a busy store keeps its changes for the next frame).
constexpr int BUSY_TIMEOUT_MS = 2000;

// The database and the journal files SQLite puts beside it.
constexpr const char* COMPANION_SUFFIXES[] = {"", "-wal", "-shm", "-journal"};

// The text describes the latest call on this connection, so build it before making another one.
std::string DbError(sqlite3* db, const char* what) {
    return std::string(what) + ": " + sqlite3_errmsg(db);
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite creates the journal files with the mode of the database file, so a database made 0600
// before SQLite first opens it keeps all three private. Files left more open by an older run are
// closed down.
void MakePrivate(const std::filesystem::path& file) {
    // Creates an empty file, which SQLite takes as a new database; without O_TRUNC an existing one
    // keeps its content. A failure here is left for SQLite's own open to report.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    for (const char* suffix : COMPANION_SUFFIXES) {
        std::filesystem::path companion = file;
        companion += suffix;
        struct stat info {};
        // 077 covers the group and other bits: 0644 leaves 044 and is closed down, 0600 leaves 0
        // and is skipped. Files of another user are passed over.
        if (::stat(companion.c_str(), &info) == 0 && (info.st_mode & 077) != 0 && info.st_uid == ::getuid())
            ::chmod(companion.c_str(), 0600);
    }
}

// A URI naming the file as unchanging: SQLite then reads a WAL database without the shared-memory
// file it would otherwise have to create, which a read-only folder does not allow.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        // In a URI these would start the query, the fragment or an escape, cutting the path short
        // or changing it: "a?b" is written as "a%3Fb".
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff gives 11, SQLITE_CORRUPT. A busy or forbidden file is not damage and must not be moved
// aside.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

Result<std::unique_ptr<SqlitePreferenceStore>> SqlitePreferenceStore::Open(
    const std::filesystem::path& file) {
    MakePrivate(file);
    int failure = 0;
    auto opened = OpenAs(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure);
    const int primary = failure & 0xff;
    if (!opened && (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM)) {
        // A file or folder the device will not let us write: play on what it holds.
        int again = 0;
        // Uses its own code variable, so `failure` still describes the first attempt when IsDamage
        // looks at it below.
        auto readOnly = OpenAs(file, SQLITE_OPEN_READONLY, again);
        if (!readOnly)
            readOnly = OpenAs(file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, again, ImmutableUri(file));
        // The flag is cleared only after OpenAs, because Load needs it there to accept a database
        // without the table.
        if (readOnly) {
            (*readOnly)->_readOnlyLook = false;
            opened = std::move(readOnly);
        }
    }
    if (opened && !(*opened)->CanSave())
        spdlog::error("preference store {} is read-only: this run's progress is not saved", file.string());
    // Failures other than damage, such as a lock held too long, go back to the caller with the
    // file left in place.
    if (opened || !IsDamage(failure)) return opened;

    // A damaged database is kept for a look later, and the game starts afresh rather than not at all.
    const std::filesystem::path aside = UnreadableAsideName(file);
    std::error_code ec;
    // The database goes first: if it cannot be moved, nothing has changed yet and the open fails
    // with both reasons.
    std::filesystem::rename(file, aside, ec);
    if (ec) return Error{opened.ErrorMessage() + "; cannot move it aside: " + ec.message()};
    // The journals follow their database. The kept copy may need them for its latest changes, and
    // left behind they would lie beside a new database they do not belong to.
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (!*suffix) continue;
        std::filesystem::path from = file, to = aside;
        from += suffix;
        to += suffix;
        std::filesystem::rename(from, to, ec);  // most are absent
    }
    spdlog::error("preference store {} is damaged ({}); kept it as {} and started with an empty store",
                  file.string(), opened.ErrorMessage(), aside.string());
    // The path is empty again, so the new file must be made private before SQLite creates
    // anything. A second failure is returned as it is, with no further retry.
    MakePrivate(file);
    auto fresh = OpenAs(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure);
    if (fresh) (*fresh)->_setAsidePath = aside;
    return fresh;
}

// Does not call MakePrivate, which would create the file or change its mode. A missing file gives
// a store with no connection, whose destructor has nothing to close.
Result<std::unique_ptr<SqlitePreferenceStore>> SqlitePreferenceStore::OpenReadOnly(
    const std::filesystem::path& file) {
    std::unique_ptr<SqlitePreferenceStore> empty(new SqlitePreferenceStore(nullptr));
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return empty;
    int failure = 0;
    auto opened = OpenAs(file, SQLITE_OPEN_READONLY, failure);
    // SQLite answers this way when it cannot create the shared-memory file of a WAL database; the
    // immutable URI does without it.
    if (!opened && (failure & 0xff) == SQLITE_CANTOPEN)
        opened = OpenAs(file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, failure, ImmutableUri(file));
    return opened;
}

// A non-empty `uri` is opened in place of `file`, which then serves only for messages. `failure`
// is set only when the open fails.
Result<std::unique_ptr<SqlitePreferenceStore>> SqlitePreferenceStore::OpenAs(
    const std::filesystem::path& file, int flags, int& failure, const std::string& uri) {
    sqlite3* db = nullptr;
    // SQLite does not read the content yet, so success here does not prove the file is a database;
    // the schema query below does.
    const int rc = sqlite3_open_v2(uri.empty() ? file.c_str() : uri.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle that has to be closed. The message is copied
        // first, since its text belongs to that handle.
        failure = db ? sqlite3_extended_errcode(db) : rc;
        std::string message =
            "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return Error{message};
    }
    // From here the store owns the connection, so each early return closes it through the
    // destructor, after fail() has read the error.
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db));
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    const bool readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
    auto fail = [&](const std::string& what) -> Result<std::unique_ptr<SqlitePreferenceStore>> {
        failure = sqlite3_extended_errcode(db);
        return Error{DbError(db, (what + " " + file.string()).c_str())};
    };
    // Reading the schema first is what tells a damaged file from a busy one.
    store->_readOnlyLook = readOnly;
    if (!Exec(db, "SELECT count(*) FROM sqlite_schema")) return fail("cannot read");
    // These steps write to the file or need the table, so a read-only store skips them and keeps
    // no statements. Prepare has to follow CREATE TABLE, or its SQL would name an unknown table.
    if (!readOnly) {
        if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL") ||
            !Exec(db,
                  "CREATE TABLE IF NOT EXISTS preferences ("
                  "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
            return fail("cannot set up");
        if (auto prepared = store->Prepare(); !prepared) return fail("cannot prepare");
    }
    if (auto loaded = store->Load(); !loaded) return fail("cannot read the preferences of");
    // SQLite may open a write-protected file read-only even when asked for read-write, so the
    // flags alone do not settle it.
    store->_readOnly = readOnly || sqlite3_db_readonly(db, "main") == 1;
    sqlite3_busy_timeout(db, 0);
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db) : _db(db) {}

// The order matters: Commit needs the statements, and sqlite3_close refuses while any are
// unfinalized. If this last Commit fails, the pending changes are lost with the object.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (!_db) return;
    // The last chance to save: worth waiting a little for another process's lock.
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    Commit();
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close(_db);
}

// The upsert replaces tag and value together, so a key that changes from int to string never keeps
// its old tag. The key is ?1 in both statements, which lets Commit bind it the same way for
// either.
Result<bool> SqlitePreferenceStore::Prepare() {
    if (sqlite3_prepare_v2(_db,
                           "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &_upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(_db, "DELETE FROM preferences WHERE key = ?1", -1, &_delete, nullptr) != SQLITE_OK)
        return Error{DbError(_db, "cannot prepare the preference statements")};
    return true;
}

// Fills _values directly rather than through Write, so nothing loaded is queued to be saved again.
Result<bool> SqlitePreferenceStore::Load() {
    sqlite3_stmt* select = nullptr;
    const int prepared =
        sqlite3_prepare_v2(_db, "SELECT key, type, value FROM preferences", -1, &select, nullptr);
    // A read-only look at a database the game has never set up finds no table: nothing stored.
    if (prepared != SQLITE_OK && _readOnlyLook &&
        std::string_view(sqlite3_errmsg(_db)).starts_with("no such table"))
        return true;
    if (prepared != SQLITE_OK) return Error{DbError(_db, "cannot read the preferences")};
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The text is copied because SQLite reuses its buffer at the next step. Taking the length
        // from the column keeps embedded zero bytes.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case STORED_INT:
                _values.Set(key, static_cast<std::int32_t>(sqlite3_column_int64(select, 2)));
                break;
            case STORED_FLOAT:
                // A float fits exactly in the REAL column's double, so the cast gives back the
                // same value that Commit bound.
                _values.Set(key, static_cast<float>(sqlite3_column_double(select, 2)));
                break;
            case STORED_STRING: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                _values.Set(key, std::string(text ? text : "",
                                             static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
                break;
            }
            // The row stays in the table, but the key reads as absent until something sets it.
            default:
                spdlog::warn("preference {} has an unknown stored type; ignored", key);
                break;
        }
    }
    sqlite3_finalize(select);
    // The loop also ends on an error. Only SQLITE_DONE means the last row was reached; otherwise
    // OpenAs drops the partly filled store.
    if (rc != SQLITE_DONE) return Error{DbError(_db, "cannot read the preferences")};
    return true;
}

// Like the other getters, reads memory only, so changes another process makes after the open are
// not seen.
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

// An empty `value` means delete. _pending keeps the last change per key: setting 1, then 2, then
// deleting within one frame sends a single DELETE. Setting a value equal to the old one is still
// queued.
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
// Deleting an absent key still queues a DELETE, which matches no row and succeeds.
void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

bool SqlitePreferenceStore::Save() {
    return Commit();
}
bool SqlitePreferenceStore::FlushFrame() {
    return Commit();
}

// Saves the whole queue or none of it. The queue is cleared only after COMMIT succeeds, so a
// failed attempt loses nothing and the next call sends it all, along with newer changes.
bool SqlitePreferenceStore::Commit() {
    if (_pending.empty()) return true;
    if (!_upsert) return false;  // a read-only look keeps writes in memory
    // Takes the write lock up front, so another process's lock shows here, before any row is sent.
    // During play the timeout is 0 and this fails at once.
    bool ok = Exec(_db, "BEGIN IMMEDIATE");
    for (auto it = _pending.begin(); ok && it != _pending.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* stmt = it->second ? _upsert : _delete;
        // SQLITE_STATIC means SQLite keeps the pointer without copying; the strings live in
        // _pending, which is not touched until the bindings are cleared.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it->second) {
            const PreferenceValue& value = *it->second;
            if (const auto* i = std::get_if<std::int32_t>(&value)) {
                sqlite3_bind_int(stmt, 2, STORED_INT);
                sqlite3_bind_int64(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(stmt, 2, STORED_FLOAT);
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_int(stmt, 2, STORED_STRING);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        // A stepped statement must be reset before it can be bound again for the next key.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok) ok = Exec(_db, "COMMIT");
    if (!ok) {
        // Keep the writes pending: the next flush tries again.
        if (!_failing) spdlog::error("cannot save the preferences: {}", sqlite3_errmsg(_db));
        _failing = true;
        // Autocommit is on when BEGIN failed or SQLite has already rolled back, and then there is
        // nothing to undo. Otherwise the open transaction must end here, or the next BEGIN would
        // fail.
        if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
        return false;
    }
    if (_failing) spdlog::info("preferences saved again");
    _failing = false;
    _pending.clear();
    return true;
}

}  // namespace platform
