#pragma once
// Everything the game has stored, as one JSON document (for --print-saved-data and dumps):
//   {"preferences": [{"key": …, "type": "int"|"float"|"string", "value": …}, …],
//    "saveFile": { …the save file's object… }}
#include <string>

namespace platform {
class IPreferenceStore;
class SaveFileStore;
}  // namespace platform

namespace app {

std::string SavedDataReport(const platform::IPreferenceStore& preferences, const platform::SaveFileStore& saveFile);

}  // namespace app
