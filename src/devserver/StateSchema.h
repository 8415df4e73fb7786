#pragma once
// The tables of the server's state file (devserver.sqlite3 in the state folder). Money is whole
// fen, times are milliseconds since 1970-01-01 UTC, days are local calendar days since 1970-01-01.
namespace devserver {

class Database;

class StateSchema {
public:
    static constexpr const char* FILE_NAME = "devserver.sqlite3";

    static void Apply(Database& db);  // creates what is missing; keeps existing data
};

}  // namespace devserver
