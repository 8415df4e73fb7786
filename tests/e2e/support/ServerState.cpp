/*
 * Rows opens the database read-only for one query and copies the results out as text; Column
 * narrows that to single values.
 */
#include "e2e/support/ServerState.h"

#include <sqlite3.h>

namespace server_state {

std::vector<std::vector<std::string>> Rows(const std::filesystem::path& stateDir, const char* sql,
                                           int columns) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((stateDir / "devserver.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
        // A query that failed to prepare leaves the statement null, so the loop is skipped.
        while (query && sqlite3_step(query) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < columns; ++i) {
                // SQLite owns this text only until the next step, hence the copy.
                const unsigned char* value = sqlite3_column_text(query, i);
                row.emplace_back(value ? reinterpret_cast<const char*>(value) : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(query);
    }
    // Outside the branch because a failed open can still leave a handle to release.
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> Column(const std::filesystem::path& stateDir, const char* sql) {
    std::vector<std::string> values;
    for (auto& row : Rows(stateDir, sql, 1))
        values.push_back(std::move(row[0]));
    return values;
}

}  // namespace server_state
