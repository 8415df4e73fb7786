#pragma once
// Everything the game has stored, as one JSON document (for --print-saved-data and dumps):
//   {"preferences": [{"key": …, "type": "int"|"float"|"string", "value": …}, …],
//    "saveFile": { …the save file's object… },
//    "clipCache": {"folder": …, "boundBytes": N, "sizeBytes": N,
//                  "entries": [{"title": …, "bytes": N, "lastPlayed": "YYYY-MM-DDTHH:MM:SSZ"}, …]}}
// The clip cache's entries come most recently played first; "clipCache" is left out without one.
// Account tokens inside stored records show as "(hidden)": the report is for people and scripts,
// and a credential has no business on a terminal or in a dump file.
#include <string>
#include <vector>

namespace platform {
class IPreferenceStore;
class SaveFileStore;
class ClipCache;
}  // namespace platform

namespace app {

// The clip cache is listed when given; `problems` (damage found while reading the stores) are
// listed under "problems" when there are any.
std::string SavedDataReport(const platform::IPreferenceStore& preferences,
                            const platform::SaveFileStore& saveFile,
                            const platform::ClipCache* clipCache = nullptr,
                            const std::vector<std::string>& problems = {});

}  // namespace app
