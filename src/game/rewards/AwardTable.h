#pragma once
// The award table, the streaming asset "Award.csv": a header line, then one award a line,
//   id,name,kind,unlock_level,home_sprite_path
// with kind "bg" (background), "bfq" (music player) or "hb" (red packet). Rows go into the
// dictionary of their kind, in file order; rows of another kind are ignored. Empty lines are
// skipped, and so is a row with fewer than five fields or an id or level that is not a whole
// number (with a warning), so one bad row never costs the rest of the table. A missing file
// gives three empty dictionaries.
#include <string>
#include <string_view>
#include <vector>

#include "game/rewards/RoleDictionary.h"

struct AwardTable {
    static constexpr const char* FILE_NAME = "Award";  // read as "Award.csv"
    static constexpr const char* KIND_BACKGROUND = "bg";
    static constexpr const char* KIND_PLAYER = "bfq";
    static constexpr const char* KIND_RED_PACKET = "hb";

    RoleDictionary bgdic;
    RoleDictionary bfqdic;
    RoleDictionary hbdic;

    // Reads the table from the streaming assets (LoadDate).
    static AwardTable Load(std::string_view fileName = FILE_NAME);
    // The same from lines already read (the first one is the header).
    static AwardTable Parse(const std::vector<std::string>& lines);
};
