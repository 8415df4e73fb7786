#pragma once
// A small SQLite wrapper: one connection, prepared statements with bound parameters (outside
// text never becomes part of SQL), and transactions. Failures throw DatabaseError; the request
// handler turns one into a server-error answer.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as in SQL's "?1".
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view value);

    // Runs to the next row: true while there is one.
    bool Step();
    void Run();  // a statement that yields no rows

    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

class Database {
public:
    // Opens (and creates) the file in WAL mode with a busy wait, so a second process (the
    // "approve" command) can write while the server runs.
    static platform::Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(_db, sql); }
    int64_t LastInsertId() const;
    int Changes() const;

    // Runs a read-write unit of work: commits when it returns, rolls back when it throws.
    template <class Work>
    auto Transaction(Work&& work) {
        Exec("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Exec("COMMIT");
            } else {
                auto result = work();
                Exec("COMMIT");
                return result;
            }
        } catch (...) {
            Exec("ROLLBACK");
            throw;
        }
    }

private:
    explicit Database(sqlite3* db) : _db(db) {}
    sqlite3* _db;
};

}  // namespace devserver
