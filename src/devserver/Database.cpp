/*
 * Wraps a SQLite connection and its prepared statements in objects that release them when
 * destroyed. A Statement is prepared in its constructor, then bound, stepped and read column by
 * column. Errors in these steps and in Exec throw DatabaseError, while Open catches them and
 * returns a platform::Error.
 */
#include "devserver/Database.h"

#include <sqlite3.h>

namespace devserver {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw DatabaseError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : _db(db) {
    // The length is passed, so the text need not end in a zero byte. Only the first statement in
    // it is compiled. On failure SQLite leaves _stmt null, so nothing leaks although the
    // destructor will not run.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK)
        Fail(db, "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(_stmt);
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) Fail(_db, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string
    // may go away before the statement runs.
    if (sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail(_db, "bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(_db, "step");
}

void Statement::Run() {
    // Steps to the end and drops any rows, since a statement may need further steps to complete.
    while (Step()) {
    }
}

int64_t Statement::Int(int column) const {
    // Columns count from 0, and NULL reads as 0; IsNull tells the two apart.
    return sqlite3_column_int64(_stmt, column);
}

std::string Statement::Text(int column) const {
    // The text is fetched before its length, since fetching may convert the value and change its
    // byte count. NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)))
                : std::string();
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

platform::Result<std::unique_ptr<Database>> Database::Open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(
        file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It must be closed, but
        // only after its message has been copied.
        std::string message =
            "cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        sqlite3_close(raw);
        return platform::Error{message};
    }
    std::unique_ptr<Database> db(new Database(raw));
    try {
        // Set first, so that the statements below already wait up to 5 seconds for a lock held by
        // another connection, such as that of an approve run.
        sqlite3_busy_timeout(raw, 5000);
        db->Exec("PRAGMA journal_mode=WAL");
        db->Exec("PRAGMA synchronous=NORMAL");
        // SQLite keeps this setting per connection, so it has to be repeated at each opening.
        db->Exec("PRAGMA foreign_keys=ON");
    } catch (const DatabaseError& e) {
        return platform::Error{"cannot open " + file.string() + ": " + e.what()};
    }
    return db;
}

Database::~Database() {
    // Statements must be destroyed before their Database: with one left, sqlite3_close refuses and
    // the connection stays open.
    sqlite3_close(_db);
}

void Database::Exec(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before the free, as SQLite allocated the text.
        std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(_db);
}

int Database::Changes() const {
    // Counts the rows of the latest INSERT, UPDATE or DELETE on this connection, so read it before
    // running another.
    return sqlite3_changes(_db);
}

}  // namespace devserver
