#pragma once
// Reading the dev server's own database, to check what a run left on the server's side.
#include <filesystem>
#include <string>
#include <vector>

namespace server_state {

// The rows of a read-only query on the state folder's database, each as `columns` texts (a NULL
// reads as empty). No rows when the database cannot be opened or the query fails.
std::vector<std::vector<std::string>> Rows(const std::filesystem::path& stateDir, const char* sql,
                                           int columns);
// The first column of each row of such a query.
std::vector<std::string> Column(const std::filesystem::path& stateDir, const char* sql);

}  // namespace server_state
